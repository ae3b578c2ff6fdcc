#include "qsotally/column_suggestion.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

#include "text/cabrillo.h"

namespace qsotally {
namespace {

constexpr std::size_t kFieldsBeforeExchanges = 5;  // QSO:, frequency, mode, date, time

bool IsSingleDigit(std::string_view field) {
  return field.size() == 1 && field[0] >= '0' && field[0] <= '9';
}

}  // namespace

std::optional<std::int32_t> ColumnVotedBy(std::string_view line) {
  // Where each non-empty field starts.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != ' ' && (at == 0 || line[at - 1] == ' ')) starts.push_back(at);
  }
  if (starts.size() < kFieldsBeforeExchanges) return std::nullopt;
  std::size_t exchanges = starts.size() - kFieldsBeforeExchanges;
  const std::size_t last_end = line.find(' ', starts.back());
  const std::string_view last_field = line.substr(
      starts.back(), last_end == std::string_view::npos ? last_end : last_end - starts.back());
  if (exchanges % 2 == 1 && IsSingleDigit(last_field)) --exchanges;  // a transmitter number
  if (exchanges % 2 == 1 || exchanges < 4) return std::nullopt;
  // Every blank ends a field for the column picker, so a field's column is one more than the
  // blanks before it.
  const std::size_t received_last = starts[kFieldsBeforeExchanges + exchanges - 1];
  const auto blanks =
      std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(received_last), ' ');
  return static_cast<std::int32_t>(blanks + 1);
}

std::optional<std::int32_t> SuggestedColumn(const text::LineDocument& report) {
  std::map<std::int32_t, int> votes;
  bool any_line = false;
  bool only_qso_lines = true;
  report.ForEachLine([&](std::string_view line, bool) {
    if (line.empty() || !only_qso_lines) return;
    only_qso_lines = text::IsQsoLine(line);
    any_line = true;
    if (const auto column = ColumnVotedBy(line)) ++votes[*column];
  });
  if (!any_line || !only_qso_lines || votes.empty()) return std::nullopt;
  // The map is in column order and max_element keeps the first of equals: ties go to the
  // smaller column.
  return std::max_element(votes.begin(), votes.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

}  // namespace qsotally
