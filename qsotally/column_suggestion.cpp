#include "qsotally/column_suggestion.h"

#include <algorithm>
#include <cstddef>

#include "text/cabrillo.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace qsotally {
namespace {

constexpr std::size_t kFieldsBeforeExchanges = 5;  // QSO:, frequency, mode, date, time

bool IsSingleDigit(std::string_view field) {
  return field.size() == 1 && field[0] >= '0' && field[0] <= '9';
}

ColumnVotes VotesOf(const text::LineDocument& report) {
  ColumnVotes votes;
  report.ForEachLine([&](std::string_view line, bool) { votes.Count(line); });
  return votes;
}

}  // namespace

std::optional<std::int32_t> ColumnVotedBy(std::string_view line) {
  // The vote goes to the last field, or to the one before it when a transmitter number is
  // dropped, so one pass that keeps those two suffices: this runs for every line of every log
  // of a contest, byte by byte, as the fields are too short to pay for a search call each.
  // Every blank ends a field for the column picker, so a field's column is one more than the
  // blanks before it.
  std::size_t fields = 0;
  std::size_t last_start = 0;
  std::size_t last_end = 0;
  std::int32_t blanks = 0;
  std::int32_t blanks_before_last = 0;
  std::int32_t blanks_before_previous = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == ' ') {
      ++blanks;
      continue;
    }
    if (at == 0 || line[at - 1] == ' ') {
      ++fields;
      last_start = at;
      blanks_before_previous = blanks_before_last;
      blanks_before_last = blanks;
    }
    last_end = at + 1;
  }
  if (fields < kFieldsBeforeExchanges) return std::nullopt;
  std::size_t exchanges = fields - kFieldsBeforeExchanges;
  const std::string_view last_field = line.substr(last_start, last_end - last_start);
  const bool transmitter_number = exchanges % 2 == 1 && IsSingleDigit(last_field);
  if (transmitter_number) --exchanges;
  if (exchanges % 2 == 1 || exchanges < 4) return std::nullopt;
  return (transmitter_number ? blanks_before_previous : blanks_before_last) + 1;
}

void ColumnVotes::Count(std::string_view line) {
  if (line.empty() || !only_qso_lines_) return;
  only_qso_lines_ = text::IsQsoLine(line);
  any_line_ = true;
  if (const auto column = ColumnVotedBy(line)) ++votes_[*column];
}

std::optional<std::int32_t> ColumnVotes::Suggested() const {
  if (!any_line_ || !only_qso_lines_ || votes_.empty()) return std::nullopt;
  // The map is in column order and max_element keeps the first of equals: ties go to the
  // smaller column.
  return std::max_element(votes_.begin(), votes_.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

std::optional<std::int32_t> SuggestedColumn(const text::LineDocument& report) {
  return VotesOf(report).Suggested();
}

std::string ColumnAnswer(const text::LineDocument& report,
                         const std::optional<std::string>& given) {
  if (given) return *given;
  return ColumnAnswer(VotesOf(report), given);
}

std::string ColumnAnswer(const ColumnVotes& votes, const std::optional<std::string>& given) {
  if (given) return *given;
  const std::optional<std::int32_t> suggested = votes.Suggested();
  if (!suggested) throw text::Error(messages::Message::Of<messages::Id::kNoColumnSuggested>());
  return text::IntToStr(*suggested);
}

}  // namespace qsotally
