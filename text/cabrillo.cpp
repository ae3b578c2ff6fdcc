#include "text/cabrillo.h"

#include <algorithm>
#include <cstring>

#include "text/ascii_case.h"
#include "text/line_walk.h"

namespace text {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutLeadingBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  return line;
}

// Whether the line is a tag line of `tag`, which is in capitals; the line's may be in any case.
bool IsTagLine(std::string_view line, std::string_view tag) {
  const std::optional<TagLine> tag_line = TagLineOf(line);
  return tag_line && std::ranges::equal(tag_line->tag, tag, {}, AsciiUpper);
}

}  // namespace

std::optional<TagLine> TagLineOf(std::string_view line) {
  line = WithoutLeadingBlanks(line);
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const std::string_view tag = line.substr(0, colon);
  if (std::any_of(tag.begin(), tag.end(), IsBlank)) return std::nullopt;
  return TagLine{tag, line.substr(colon + 1)};
}

bool IsCabrilloLog(std::string_view text) {
  bool cabrillo = false;
  WalkLines(text, [&](std::string_view line, bool) {
    if (WithoutLeadingBlanks(line).empty()) return true;
    cabrillo = IsTagLine(line, "START-OF-LOG");
    return false;
  });
  return cabrillo;
}

bool IsQsoLine(std::string_view line) { return IsTagLine(line, "QSO"); }

std::size_t KeepQsoLines(std::string& log, const QsoLineWrite& write) {
  // Every kept line is no longer than where it stood, so it is written over what was already
  // read.
  std::size_t count = 0;
  std::size_t written = 0;
  WalkLines(log, [&](std::string_view line, bool) {
    if (!IsQsoLine(line)) return true;
    if (count++ > 0) {
      std::memcpy(log.data() + written, kLineBreak.data(), kLineBreak.size());
      written += kLineBreak.size();
    }
    written += write(WithoutLeadingBlanks(line), log.data() + written);
    return true;
  });
  log.resize(written);
  return count;
}

}  // namespace text
