#pragma once

// What Begin makes of a Cabrillo log and the column its QSO lines suggest, by the plain
// rules, for the fuzz targets to hold the real code to. Lines are the texts between CR LF
// pairs, as LiteralLines cuts them; blanks are spaces and tabs.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/plain_rules.h"

namespace test_support {

inline bool IsBlankLiterally(char c) { return c == ' ' || c == '\t'; }

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Whether the line, its leading blanks aside, begins with `tag` in any case of its letters.
inline bool BeginsWithTagLiterally(std::string_view line, std::string_view tag) {
  std::size_t at = 0;
  while (at < line.size() && IsBlankLiterally(line[at])) ++at;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if (at + i >= line.size() || AsciiUpper(line[at + i]) != tag[i]) return false;
  }
  return true;
}

inline bool IsCabrilloLogLiterally(const std::string& text) {
  for (const std::string& line : LiteralLines(text).Lines()) {
    bool only_blanks = true;
    for (const char c : line) only_blanks = only_blanks && IsBlankLiterally(c);
    if (!only_blanks) return BeginsWithTagLiterally(line, "START-OF-LOG:");
  }
  return false;
}

struct KeptQsoLines {
  std::string text;
  std::size_t count = 0;
};

// Every QSO line, its tabs made blanks and then its leading blanks dropped, joined by CR LF.
inline KeptQsoLines KeepQsoLinesLiterally(const std::string& log) {
  KeptQsoLines kept;
  for (std::string line : LiteralLines(log).Lines()) {
    if (!BeginsWithTagLiterally(line, "QSO:")) continue;
    for (char& c : line) c = c == '\t' ? ' ' : c;
    while (line.starts_with(' ')) line.erase(0, 1);
    if (kept.count++ > 0) kept.text += kBreak;
    kept.text += line;
  }
  return kept;
}

// The text Begin gives: a Cabrillo log's QSO lines, then the separators normalised.
inline std::string BegunLiterally(const std::string& text) {
  const std::string kept = IsCabrilloLogLiterally(text) ? KeepQsoLinesLiterally(text).text : text;
  return NormaliseSeparatorsLiterally(kept).value_or("");
}

// The fields the column picker finds in a line with blank separators, numbered from 1: every
// blank ends one, so runs of blanks make empty fields.
inline std::vector<std::string> PickerFields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ' ') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The column a QSO line votes for: of its non-empty fields, those after the first five, less
// a last single digit when they are odd in number; an even number of at least 4 votes for
// the column of the last of them.
inline std::optional<std::int32_t> ColumnVotedLiterally(std::string_view line) {
  const std::vector<std::string> fields = PickerFields(line);
  std::vector<std::size_t> columns;  // of the non-empty fields
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i].empty()) columns.push_back(i + 1);
  }
  if (columns.size() < 5) return std::nullopt;
  columns.erase(columns.begin(), columns.begin() + 5);
  if (columns.size() % 2 == 1) {
    const std::string& last = fields[columns.back() - 1];
    if (last.size() == 1 && last[0] >= '0' && last[0] <= '9') columns.pop_back();
  }
  if (columns.size() % 2 == 1 || columns.size() < 4) return std::nullopt;
  return static_cast<std::int32_t>(columns.back());
}

// The suggested column: only when some line is not empty and every such line is a QSO line;
// most votes win, a tie goes to the smaller column.
inline std::optional<std::int32_t> SuggestedColumnLiterally(const std::string& report) {
  std::map<std::int32_t, int> votes;
  bool any_line = false;
  for (const std::string& line : LiteralLines(report).Lines()) {
    if (line.empty()) continue;
    if (!BeginsWithTagLiterally(line, "QSO:")) return std::nullopt;
    any_line = true;
    if (const auto column = ColumnVotedLiterally(line)) ++votes[*column];
  }
  std::optional<std::int32_t> best;
  for (const auto& [column, count] : votes) {
    if (!best || count > votes[*best]) best = column;
  }
  return any_line ? best : std::nullopt;
}

}  // namespace test_support
