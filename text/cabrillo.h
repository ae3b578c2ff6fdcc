#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// What a Cabrillo log looks like: a header of tag lines after "START-OF-LOG:", one "QSO:"
// line per contact, and "END-OF-LOG:". Tags are matched in any case, and a tab counts as a
// blank, as some loggers separate the fields with tabs.

// A line "TAG: value": the tag begins the line, leading blanks aside, holds no blank and ends
// at the line's first colon; the value is the rest of the line.
struct TagLine {
  std::string_view tag;  // as written, in whatever case
  std::string_view value;
};
// The tag and value of a tag line; nothing for any other line.
std::optional<TagLine> TagLineOf(std::string_view line);

// Whether the text's first line that holds anything but blanks begins, leading blanks
// aside, with "START-OF-LOG:".
bool IsCabrilloLog(std::string_view text);

// Whether the line begins, leading blanks aside, with "QSO:" (so "X-QSO:" lines are not).
bool IsQsoLine(std::string_view line);

// Writes at `to` what a kept QSO line becomes, never longer than the line, and gives its length.
// `to` is at or before the line's own bytes, so writing may overwrite them as it reads them.
using QsoLineWrite = std::function<std::size_t(std::string_view line, char* to)>;

// Leaves the QSO lines of a log, in order, each with its leading blanks dropped and then
// rewritten by `write`, joined by CR LF with no line break after the last; gives how many. In
// place: a log of many megabytes needs no second copy.
std::size_t KeepQsoLines(std::string& log, const QsoLineWrite& write);

}  // namespace text
