#pragma once

#include <string>
#include <string_view>

namespace robot {

// The SHA-256 digest of the bytes (FIPS 180-4) as 64 lower-case hex digits: what a receipt
// gives, so that a participant can tell the robot kept exactly the file sent.
std::string Sha256Hex(std::string_view bytes);

}  // namespace robot
