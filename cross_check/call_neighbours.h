#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cross_check {

// The logs' calls found by a text one edit from them (one character changed, added or
// removed).
class CallNeighbours {
 public:
  explicit CallNeighbours(std::vector<std::string_view> calls);

  // In log order.
  std::vector<std::uint32_t> LogsOneEditFrom(std::string_view text) const;

 private:
  std::vector<std::string_view> calls_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> logs_by_variant_;
};

}  // namespace cross_check
