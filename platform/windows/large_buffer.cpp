#include "platform/large_buffer.h"

namespace platform {

// Large pages on Windows need the privilege to lock pages in memory, which an ordinary user
// does not hold; the room is reserved in ordinary pages.
void ReserveLarge(std::string& buffer, std::size_t size) {
  buffer.clear();
  buffer.reserve(size);
}

}  // namespace platform
