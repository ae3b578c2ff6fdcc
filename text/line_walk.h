#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// What ends a line in every text the programs hold and write.
inline constexpr std::string_view kLineBreak = "\r\n";

// Calls visit(line, line_break_follows) for each line of `text` in order, without a copy, for
// as long as visit returns true. The lines are the pieces between CR LF pairs, except that an
// empty last piece is no line ("a\r\n" is one line, "" none); a lone CR or LF belongs to its
// line.
template <typename Visit>
void WalkLines(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find(kLineBreak);
    const bool line_break_follows = end != std::string_view::npos;
    if (!visit(text.substr(0, end), line_break_follows) || !line_break_follows) return;
    text.remove_prefix(end + kLineBreak.size());
  }
}

}  // namespace text
