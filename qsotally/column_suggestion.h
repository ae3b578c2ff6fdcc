#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "text/line_document.h"

namespace qsotally {

// The column that a QSO line of a Cabrillo log votes for: of its non-empty blank-separated
// fields after the first five (QSO:, frequency, mode, date, time), a trailing single digit is
// dropped from an odd count as a transmitter number; an even count of at least 4 is the sent
// exchange and the received one, in halves, and the vote goes to the column at which the
// column picker finds the last field. Nothing when the line does not vote.
std::optional<std::int32_t> ColumnVotedBy(std::string_view line);

// The votes of a report's lines, counted one line at a time, so that a walk over the lines
// made for something else can count them too.
class ColumnVotes {
 public:
  void Count(std::string_view line);
  // The column of the received exchange for a report of QSO lines: the one most of its lines
  // vote for, the smaller on a tie. Nothing unless the report holds a non-empty line, every
  // non-empty line is a QSO line (text::IsQsoLine), and some line votes.
  std::optional<std::int32_t> Suggested() const;

 private:
  std::map<std::int32_t, int> votes_;
  bool any_line_ = false;
  bool only_qso_lines_ = true;
};

// The suggested column (ColumnVotes::Suggested) of the report's lines.
std::optional<std::int32_t> SuggestedColumn(const text::LineDocument& report);

// The column answer of a run without an operator: `given`, or for nothing the suggested column.
// Throws text::Error "No column of the received exchange can be suggested." when there is none.
std::string ColumnAnswer(const text::LineDocument& report, const std::optional<std::string>& given);
// The same with the report's lines already counted.
std::string ColumnAnswer(const ColumnVotes& votes, const std::optional<std::string>& given);

}  // namespace qsotally
