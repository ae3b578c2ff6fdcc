/*
 * Turns HOST:PORT text into a listening address and an address back into a URL. Brackets around an
 * IPv6 host are dropped on reading and put back on writing.
 */
#include "robot/listen_address.h"

#include <charconv>

namespace robot {

std::optional<ListenAddress> ReadListenAddress(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == text.npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    // For "[::1]:8080" the last colon is at index 5, leaving "[::1]", stored as "::1".
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != host.npos) {
    // An IPv6 address without brackets cannot tell its last group from the port.
    return std::nullopt;
  }
  if (host.empty() || port.empty() || port.front() == '+') return std::nullopt;
  std::uint16_t number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // Refuses 65536 as out of range and "80a" because reading stops before the end.
  if (error != std::errc() || end != port.data() + port.size()) return std::nullopt;
  return ListenAddress{std::string(host), number};
}

std::string UrlOf(const ListenAddress& address) {
  const bool ipv6 = address.host.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + address.host + "]" : address.host;
  return "http://" + host + ":" + std::to_string(address.port) + "/";
}

}  // namespace robot
