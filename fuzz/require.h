#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The fuzzer stops at the first broken rule; the message names which one.
inline void Require(bool holds, const char* rule) {
  if (!holds) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
  }
}

}  // namespace fuzz
