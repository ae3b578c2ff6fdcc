#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Makes room for `size` bytes in `buffer` (emptied first), and asks the system to back room
// of many megabytes with large pages: a text of tens of megabytes then costs a few hundred page
// faults instead of tens of thousands, which on a virtual machine take longer than the work.
void ReserveLarge(std::string& buffer, std::size_t size);

}  // namespace platform
