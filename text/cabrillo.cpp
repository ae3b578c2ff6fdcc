#include "text/cabrillo.h"

#include <algorithm>
#include <cstring>

namespace text {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutLeadingBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  return line;
}

bool BeginsWithTag(std::string_view line, std::string_view tag) {
  line = WithoutLeadingBlanks(line);
  return line.size() >= tag.size() &&
         std::equal(tag.begin(), tag.end(), line.begin(), [](char expected, char c) {
           return expected == (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
         });
}

// Calls visit(line) for each line of the text, cut at CR LF, until it returns false.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find(kLineBreak);
    if (!visit(text.substr(0, end))) return;
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + kLineBreak.size());
  }
}

}  // namespace

bool IsCabrilloLog(std::string_view text) {
  bool cabrillo = false;
  ForEachLine(text, [&](std::string_view line) {
    if (WithoutLeadingBlanks(line).empty()) return true;
    cabrillo = BeginsWithTag(line, "START-OF-LOG:");
    return false;
  });
  return cabrillo;
}

bool IsQsoLine(std::string_view line) { return BeginsWithTag(line, "QSO:"); }

std::size_t KeepQsoLines(std::string& log) {
  // Every kept line is no longer than where it stood, so it is written over what was already
  // read.
  std::size_t count = 0;
  std::size_t written = 0;
  ForEachLine(log, [&](std::string_view line) {
    if (!IsQsoLine(line)) return true;
    if (count++ > 0) {
      std::memcpy(log.data() + written, kLineBreak.data(), kLineBreak.size());
      written += kLineBreak.size();
    }
    const std::string_view kept = WithoutLeadingBlanks(line);
    std::memmove(log.data() + written, kept.data(), kept.size());
    std::replace(log.begin() + static_cast<std::ptrdiff_t>(written),
                 log.begin() + static_cast<std::ptrdiff_t>(written + kept.size()), '\t', ' ');
    written += kept.size();
    return true;
  });
  log.resize(written);
  return count;
}

}  // namespace text
