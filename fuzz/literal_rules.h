#pragma once

// The plain rules the fuzz targets hold the system to, written the slow, obvious way.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline constexpr std::string_view kBreak = "\r\n";

// The fuzzer stops at the first broken rule; the message names which one.
inline void Require(bool holds, const char* rule) {
  if (!holds) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
  }
}

inline std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

// Every lone CR and every lone LF becomes CR LF.
inline std::string NormaliseLiterally(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      out += kBreak;
      ++at;
    } else if (text[at] == '\r' || text[at] == '\n') {
      out += kBreak;
    } else {
      out += text[at];
    }
  }
  return out;
}

// Where line i starts and ends in a text; npos for the start when there is no line i.
struct Span {
  std::size_t start = std::string::npos;
  std::size_t end = std::string::npos;
};

// Line breaks counted from the start; an empty last piece is no line.
inline int LineCountOf(std::string_view text) {
  int breaks = 0;
  for (std::size_t at = text.find(kBreak); at != std::string_view::npos;
       at = text.find(kBreak, at + kBreak.size())) {
    ++breaks;
  }
  const bool empty_last_piece = text.empty() || text.ends_with(kBreak);
  return empty_last_piece ? breaks : breaks + 1;
}

// Line 0 starts at the first byte, line i right after the i-th line break.
inline Span LocateLine(std::string_view text, int i) {
  if (i < 0 || i >= LineCountOf(text)) return {};
  std::size_t start = 0;
  for (int seen = 0; seen < i; ++seen) start = text.find(kBreak, start) + kBreak.size();
  const std::size_t next = text.find(kBreak, start);
  return {start, next == std::string_view::npos ? text.size() : next};
}

// The pieces between line breaks, without an empty last one.
inline std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(kBreak, start)) != std::string_view::npos;
       start = at + kBreak.size()) {
    lines.emplace_back(text.substr(start, at - start));
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// Line i replaced in place; the line breaks around it stay.
inline void ReplaceLineLiterally(std::string& text, int i, std::string_view line) {
  const Span span = LocateLine(text, i);
  if (span.start != std::string::npos) text.replace(span.start, span.end - span.start, line);
}

}  // namespace fuzz
