#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void ReserveLarge(std::string& buffer, std::size_t size) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  buffer.clear();
  buffer.reserve(size);
  // Only whole large pages inside the buffer can be backed by one; the advice is a hint that
  // changes no byte, so a refusal is no failure.
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
  const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (begin + buffer.capacity()) & ~(kLargePage - 1);
  if (last > first) {
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
}

}  // namespace platform
