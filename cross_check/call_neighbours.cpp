#include "cross_check/call_neighbours.h"

#include <algorithm>
#include <utility>

namespace cross_check {
namespace {

// One character changed, added or removed turns one text into the other.
bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  const std::size_t first_difference =
      static_cast<std::size_t>(std::mismatch(b.begin(), b.end(), a.begin()).first - b.begin());
  if (first_difference == a.size()) return false;  // the same text
  const std::size_t rest_of_b = a.size() == b.size() ? first_difference + 1 : first_difference;
  return a.substr(first_difference + 1) == b.substr(rest_of_b);
}

// The text itself and the text less each of its characters in turn. Two texts one edit apart
// always share one of them, so a table of the variants finds neighbours without a scan.
std::vector<std::string> DeletionVariants(std::string_view text) {
  std::vector<std::string> variants{std::string(text)};
  for (std::size_t removed = 0; removed < text.size(); ++removed) {
    variants.push_back(std::string(text.substr(0, removed)) +
                       std::string(text.substr(removed + 1)));
  }
  return variants;
}

}  // namespace

CallNeighbours::CallNeighbours(std::vector<std::string_view> calls) : calls_(std::move(calls)) {
  for (std::uint32_t log = 0; log < calls_.size(); ++log) {
    for (std::string& variant : DeletionVariants(calls_[log])) {
      logs_by_variant_[std::move(variant)].push_back(log);
    }
  }
}

std::vector<std::uint32_t> CallNeighbours::LogsOneEditFrom(std::string_view text) const {
  std::vector<std::uint32_t> logs;
  for (const std::string& variant : DeletionVariants(text)) {
    const auto sharing = logs_by_variant_.find(variant);
    if (sharing == logs_by_variant_.end()) continue;
    for (const std::uint32_t log : sharing->second) {
      if (OneEditApart(calls_[log], text)) logs.push_back(log);
    }
  }
  std::sort(logs.begin(), logs.end());
  logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
  return logs;
}

}  // namespace cross_check
