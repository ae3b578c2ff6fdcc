#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace robot {

// Where the robot listens: a host name or address, and a port (0: any free one).
struct ListenAddress {
  std::string host;
  std::uint16_t port = 0;
  bool operator==(const ListenAddress&) const = default;
};

// HOST:PORT, the port the digits after the last colon (0 to 65535). An IPv6 address stands in
// brackets, "[::1]:8080", as in a URL, and is given without them. Nothing when the text is not
// that form.
std::optional<ListenAddress> ReadListenAddress(std::string_view text);

// The address as a browser is given it: "http://HOST:PORT/", an IPv6 host in brackets.
std::string UrlOf(const ListenAddress& address);

}  // namespace robot
