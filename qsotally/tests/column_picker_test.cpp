/*
 * Checks PickColumn and ExtractColumn against tables of lines and the fields expected from them.
 * PickColumn takes one line, a separator and a column counted from 1, and gives an empty text for
 * a column the line does not have. ExtractColumn works on a whole line document with blanks as
 * separators: it rewrites the document in place, leaving at most nine characters of the field on
 * each line.
 */
#include "qsotally/column_picker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace qsotally {
namespace {

// Words w1 w2 ... wN separated by single blanks.
std::string NumberedWords(int count) {
  std::string line;
  for (int word = 1; word <= count; ++word) {
    if (word > 1) line += ' ';
    line += 'w';
    line += std::to_string(word);
  }
  return line;
}

// Separators are not merged, so "A  B" has an empty column 2 and its B in column 3. An empty field
// and a missing one give the same result, as columns 3 and 4 of "A B " show.
TEST(PickColumn, EverySeparatorEndsAField) {
  const std::string a254(254, 'A');
  const std::string a255(255, 'A');
  const std::string a300(300, 'A');
  const struct {
    std::string line;
    std::int64_t column;
    std::string field;
  } cases[] = {
      {"A B C", 1, "A"},
      {"A B C", 2, "B"},
      {"A B C", 3, "C"},
      {"A B C", 4, ""},
      {"A B C", 0, ""},
      {"A  B", 1, "A"},
      {"A  B", 2, ""},
      {"A  B", 3, "B"},
      {"A B ", 2, "B"},
      {"A B ", 3, ""},
      {"A B ", 4, ""},
      {" A", 1, ""},
      {" A", 2, "A"},
      {"ABC", 1, "ABC"},
      {"ABC", 2, ""},
      {"", 1, ""},
      {"", 0, ""},
      {"", 2, ""},
      {" ", 1, ""},
      {" ", 2, ""},
      {" ", 3, ""},
      // The operator's number is taken whole, never reduced to 8 bits.
      {"A B", 257, ""},
      {"A B", 258, ""},
      {"A B", 256, ""},
      {"A B", -1, ""},
      {"A B", std::numeric_limits<std::int64_t>::min(), ""},
      {"A B", std::numeric_limits<std::int64_t>::max(), ""},
      // Fields of any length are cut at their own separator.
      {a254 + " B", 1, a254},
      {a254 + " B", 2, "B"},
      {a255 + " B", 1, a255},
      {a255 + " B", 2, "B"},
      {a300 + " B", 1, a300},
      {a300 + " B", 2, "B"},
      {a300 + " B", 3, ""},
      {NumberedWords(255), 255, "w255"},
      {NumberedWords(256), 255, "w255"},
      {NumberedWords(511), 255, "w255"},
      {NumberedWords(511), 257, "w257"},
      {NumberedWords(511), 511, "w511"},
      {NumberedWords(511), 512, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line of " + std::to_string(c.line.size()) + " characters \"" +
                 c.line.substr(0, 20) + "\", column " + std::to_string(c.column));
    EXPECT_EQ(PickColumn(c.line, ' ', c.column), c.field);
  }
}

TEST(PickColumn, SplitsAtTheGivenSeparatorOnly) {
  EXPECT_EQ(PickColumn("a b,c d", ',', 1), "a b");
  EXPECT_EQ(PickColumn("a b,c d", ',', 2), "c d");
  EXPECT_EQ(PickColumn("a b,c d", ',', 3), "");
}

// The cut comes after the pick: column 2 of "A BCDEFGHIJKL" has 11 characters, and the first nine,
// BCDEFGHIJ, stay. A line without the column becomes empty but is not dropped, so the later lines
// keep their places.
TEST(ExtractColumn, KeepsTheFirstNineCharactersOfEachField) {
  const struct {
    std::string report;
    std::int32_t column;
    std::string extracted;
  } cases[] = {
      {"A BCDEFGHIJKL", 2, "BCDEFGHIJ"},
      {"A BCDEFGHIJKL", 3, ""},
      {"A BCDEFGHIJKL\r\nX\r\n\r\n1 2 3\r\n", 2, "BCDEFGHIJ\r\n\r\n\r\n2\r\n"},
      {std::string(255, 'A') + " B\r\n" + std::string(300, 'Z') + " 599", 2, "B\r\n599"},
      {std::string(255, 'A') + " B", 1, "AAAAAAAAA"},
      {"A B\r\nC D", -1, "\r\n"},
      {"A B\r\nC D", 257, "\r\n"},
      // An empty last line leaves the text ending in the line break before it.
      {"A B\r\nC", 2, "B\r\n"},
      {"C\r\nA B", 2, "\r\nB"},
      {"", 1, ""},
  };
  // The message quotes only the first 30 characters, since some reports here run to hundreds.
  for (const auto& c : cases) {
    SCOPED_TRACE("report \"" + c.report.substr(0, 30) + "\", column " + std::to_string(c.column));
    text::LineDocument report(c.report);
    ExtractColumn(report, c.column);
    EXPECT_EQ(report.Text(), c.extracted);
  }
}

}  // namespace
}  // namespace qsotally
