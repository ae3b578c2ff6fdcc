#pragma once

#include <cstdint>

#include "text/errors.h"

namespace qsotally {

// Points and scores are exact: a result that 64 bits cannot hold stops the run rather than
// showing a wrapped number.

inline std::int64_t AddExact(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    throw text::Error(messages::Message::Of<messages::Id::kIntegerOverflow>());
  return sum;
}

inline std::int64_t MultiplyExact(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product))
    throw text::Error(messages::Message::Of<messages::Id::kIntegerOverflow>());
  return product;
}

}  // namespace qsotally
