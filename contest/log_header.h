#pragma once

#include <string>
#include <string_view>

namespace contest {

// What the committee reads from a log's own header, whatever the rest of it is. Tag lines are
// "TAG: value": the tag at the start of the line (leading blanks and tabs aside) in any case,
// the value the words after its colon, which blanks and tabs separate. Of CALLSIGN:,
// CATEGORY: and CLAIMED-SCORE: the first line counts. Texts are Windows-1251.
struct LogHeader {
  // The first word of CALLSIGN:; empty when there is none.
  std::string callsign;
  // The value of a Cabrillo 2 CATEGORY:, or else the values of the Cabrillo 3 CATEGORY-*:
  // tags in their order, each value's words joined by single blanks, as are the values.
  std::string category;
  // The digits of CLAIMED-SCORE: ("1,234" gives 1234) without leading zeros; empty when the
  // tag is missing or holds no digit.
  std::string claimed_score;
};

// `log` is a loaded text, its lines separated by CR LF.
LogHeader ReadLogHeader(std::string_view log);

}  // namespace contest
