/*
 * Checks how a line document counts, reads, edits and normalises text, first against hand-written
 * results and then against a plain model. Text is taken as pieces separated by CR LF, and an empty
 * last piece is not counted as a line. The edit table runs through one parameterised test, where
 * each case builds its own document, applies a stored function and compares text, line count and
 * length. The closing test gives the same random edits to a document and to LiteralLines and
 * compares the two after each step, so a difference shows close to the edit that caused it.
 */
#include "text/line_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/plain_rules.h"
#include "text/errors.h"

namespace text {
namespace {

using namespace std::string_literals;

// "abc\r\n" splits into "abc" and an empty last piece, which is dropped, giving 1; "\r\n\r\nx"
// splits into two empty pieces and "x", and all 3 count because the last is not empty.
TEST(LineDocument, CountsLinesByTheEmptyLastPieceRule) {
  const struct {
    std::string text;
    int count;
  } cases[] = {
      {"", 0},          {"abc", 1},     {"abc\r\n", 1}, {"\r\n", 1}, {"abc\r\n\r\n", 2},
      {"\r\n\r\nx", 3}, {"a\nb\rc", 1},  // lone CR and LF break nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(LineDocument(c.text).LineCount(), c.count);
  }
}

// An index below 0 or past the last line reads as an empty line instead of failing, so a caller
// cannot tell it from a real empty line by the result alone.
TEST(LineDocument, ReadsEachLineWithoutItsLineBreak) {
  const struct {
    std::string text;
    int i;
    std::string line;
  } cases[] = {
      {"", 0, ""},           {"abc", 0, "abc"},      {"abc\r\n", 1, ""},
      {"a\r\n\r\nb", 1, ""}, {"a\r\n\r\nb", 2, "b"}, {"a\r\nb", 2, ""},
      {"a\r\nb", -1, ""},    {"x\r\r\ny", 0, "x\r"},  // a lone CR belongs to its line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " line " + std::to_string(c.i));
    EXPECT_EQ(LineDocument(c.text).LineView(c.i), c.line);
  }
}

TEST(LineDocument, ReadsALongLineWhole) {
  const std::string line(5000, 'x');
  const LineDocument doc("head\r\n" + line + "\r\ntail");
  EXPECT_EQ(doc.LineView(1), line);
}

// One edit applied to a starting text, and the text it must leave.
struct EditCase {
  const char* name;
  std::string before;
  std::function<void(LineDocument&)> edit;
  std::string after;
  int count;
};

// GoogleTest finds this overload through the namespace of EditCase and uses it to show the
// parameter in failure messages.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEdit : public testing::TestWithParam<EditCase> {};

TEST_P(LineEdit, LeavesTheExpectedText) {
  LineDocument doc(GetParam().before);
  GetParam().edit(doc);
  EXPECT_EQ(doc.Text(), GetParam().after);
  EXPECT_EQ(doc.LineCount(), GetParam().count);
  // The length is compared with the expected text, so a length kept apart from the text must
  // follow each edit, line breaks included.
  EXPECT_EQ(doc.TextLength(), GetParam().after.size());
}

// The lambda captures by copy because it is stored in an EditCase and runs long after this call
// has returned. A count of 0 removes nothing and inserts before piece `first`.
auto Pieces(std::size_t first, std::size_t count, std::vector<std::string> pieces) {
  return [=](LineDocument& doc) { doc.ReplacePieces(first, count, pieces); };
}
auto Append(std::string line) {
  return [=](LineDocument& doc) { doc.AppendLine(line); };
}

// Deleting a piece takes one neighbouring line break with it: "a\r\nb" without piece 1 is "a",
// whereas replacing that piece with an empty one keeps the break and leaves "a\r\n". The case
// names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edges, LineEdit,
    testing::Values(
        EditCase{"AppendToEmptyText", "", Append("t"), "t", 1},
        EditCase{"AppendEmptyToEmptyText", "", Append(""), "", 0},
        EditCase{"AppendAfterUnbrokenLine", "abc", Append("xy"), "abc\r\nxy", 2},
        EditCase{"AppendAfterLineBreak", "abc\r\n", Append("xy"), "abc\r\nxy", 2},
        EditCase{"AppendEmptyAfterUnbrokenLine", "abc", Append(""), "abc\r\n", 1},
        EditCase{"AppendEmptyAfterLineBreak", "abc\r\n", Append(""), "abc\r\n", 1},
        EditCase{"AppendAfterLoneCr", "a\r", Append("b"), "a\r\r\nb", 2},
        EditCase{"AppendWithLineBreakMakesLines", "a", Append("x\r\ny"), "a\r\nx\r\ny", 3},
        EditCase{"AppendStopsAtNul", "a", Append("x\0y"s), "a\r\nx", 2},
        // The pieces are the lines and, after a last line break, one empty piece more.
        EditCase{"ReplaceTheOnlyPieceOfEmptyText", "", Pieces(0, 1, {"x"}), "x", 1},
        EditCase{"ReplaceOneForOne", "a\r\nb\r\nc", Pieces(1, 1, {"B"}), "a\r\nB\r\nc", 3},
        EditCase{"ReplaceFirstLine", "a\r\nb", Pieces(0, 1, {"xyz"}), "xyz\r\nb", 2},
        EditCase{"ReplaceBrokenLastLine", "a\r\nb\r\n", Pieces(1, 1, {"c"}), "a\r\nc\r\n", 2},
        EditCase{"ReplaceLastLineWithEmpty", "a\r\nb", Pieces(1, 1, {""}), "a\r\n", 1},
        EditCase{"ReplaceTheEmptyLastPiece", "a\r\n", Pieces(1, 1, {"z"}), "a\r\nz", 2},
        EditCase{"ReplaceOneWithTwo", "a\r\nb\r\nc", Pieces(1, 1, {"b1", "b2"}),
                 "a\r\nb1\r\nb2\r\nc", 4},
        EditCase{"ReplaceTwoWithOne", "a\r\nb\r\nc", Pieces(0, 2, {"ab"}), "ab\r\nc", 2},
        EditCase{"ReplaceEveryPiece", "a\r\nb", Pieces(0, 2, {""}), "", 0},
        EditCase{"InsertBeforeFirstLine", "a", Pieces(0, 0, {"z"}), "z\r\na", 2},
        EditCase{"DeleteTheOnlyEmptyLine", "\r\n", Pieces(0, 1, {}), "", 0},
        EditCase{"DeleteFirstLine", "a\r\nb", Pieces(0, 1, {}), "b", 1},
        EditCase{"DeleteMiddleLine", "a\r\nb\r\nc", Pieces(1, 1, {}), "a\r\nc", 2},
        EditCase{"DeleteBrokenLastLine", "a\r\nb\r\n", Pieces(1, 1, {}), "a\r\n", 1},
        EditCase{"DeleteUnbrokenLastLine", "a\r\nb", Pieces(1, 1, {}), "a", 1}),
    [](const testing::TestParamInfo<EditCase>& test) { return std::string(test.param.name); });

TEST(LineDocument, SeesEveryEarlierChangeWhenLocatingALine) {
  LineDocument doc("a\r\nb\r\nc\r\nd");
  doc.ReplacePieces(0, 1, {});
  doc.ReplacePieces(0, 1, {"B"});
  doc.ReplacePieces(1, 1, {});
  doc.AppendLine("e");
  EXPECT_EQ(doc.Text(), "B\r\nd\r\ne");
  EXPECT_EQ(doc.LineView(2), "e");
}

// The s suffix keeps the bytes after the byte 0 in the string; a plain literal would be cut there
// before the document saw it.
TEST(LineDocument, SetTextKeepsLoneBreaksAndStopsAtNul) {
  LineDocument doc;
  doc.SetText("a\nb\rc\r\n");
  EXPECT_EQ(doc.Text(), "a\nb\rc\r\n");
  doc.SetText("ab\0c"s);
  EXPECT_EQ(doc.Text(), "ab");
  EXPECT_EQ(LineDocument("x\0\r\ny"s).Text(), "x");
}

// Two routes must agree: normalising while setting, and normalising a text already held. A CR
// pairs only with an LF right after it, so "\r\r\n" is a lone CR and a pair, and "\n\r" is two
// lone breaks.
TEST(LineDocument, SetNormalisedTextTurnsLoneBreaksIntoLineBreaks) {
  const struct {
    std::string given;
    std::string held;
  } cases[] = {
      {"a\nb\rc", "a\r\nb\r\nc"}, {"\r\r\n", "\r\n\r\n"}, {"\n\r", "\r\n\r\n"},
      {"a\r", "a\r\n"},           {"abc", "abc"},         {"a\r\n\r\nb", "a\r\n\r\nb"},
      {"a\n\0b\r"s, "a\r\n"},  // nothing after a byte 0 counts, not even a lone CR
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.given));
    LineDocument doc("old");
    doc.SetNormalisedText(c.given);
    EXPECT_EQ(doc.Text(), c.held);
    LineDocument own(c.given);
    own.NormaliseLineBreaks();
    EXPECT_EQ(own.Text(), c.held);
  }
}

TEST(LineDocument, RevisionMovesOnlyWhenTheTextChanges) {
  LineDocument doc("a\r\nb");
  auto revision = doc.Revision();
  doc.SetText("a\r\nb");
  doc.SetNormalisedText("a\r\nb");
  doc.NormaliseLineBreaks();
  // Setting or normalising to the text already held is no change, so the revision must stay equal,
  // not merely avoid going down.
  EXPECT_EQ(doc.Revision(), revision);
  doc.ReplacePieces(1, 1, {"c"});
  EXPECT_GT(doc.Revision(), revision);
  revision = doc.Revision();
  doc.SetText("a\nc");
  EXPECT_GT(doc.Revision(), revision);
}

TEST(LineDocument, AgreesWithTheLiteralRulesOverRandomEdits) {
  std::mt19937 random(20261215);
  // `below` must be at least 1, since 0 - 1 wraps round to the largest size.
  const auto pick = [&](std::size_t below) {
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
  };
  // What a pane hands over for a line: blanks and letters, never a CR or LF.
  const auto random_piece = [&] {
    std::string piece;
    for (std::size_t n = pick(6); n > 0; --n) piece += "ab "[pick(3)];
    return piece;
  };
  // Mostly plain lines; now and then a lone CR or LF, or a whole line break, in the new line.
  const auto random_line = [&] {
    std::string line;
    for (std::size_t n = pick(6); n > 0; --n)
      line += "ab \r\n"[pick(20) == 0 ? 3 + pick(2) : pick(3)];
    if (pick(50) == 0) line.insert(line.size() / 2, "\r\n");
    return line;
  };

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string start;
    for (std::size_t n = pick(800); n > 0; --n) start += random_line() + "\r\n";
    if (pick(2) == 0) start += random_line();
    test_support::LiteralLines model(start);
    LineDocument doc(start);
    for (int step = 0; step < 2000; ++step) {
      // Six steps in ten replace pieces, two append a line and two only read.
      switch (pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
          // More pieces go than come, so that the store squeezes out its gaps again and again.
          const std::size_t pieces = model.Pieces().size();
          const std::size_t first = pick(pieces);
          // The cut keeps the range inside the text: with 5 pieces and `first` 4, at most 1 is
          // removed. `first` is below `pieces`, so an insertion lands before an existing piece.
          const std::size_t count = std::min(pick(4), pieces - first);
          std::vector<std::string> added(pick(3));
          for (std::string& piece : added) piece = random_piece();
          // A text is never left without a piece: the empty text is one empty piece.
          if (count == pieces && added.empty()) added.emplace_back();
          model.ReplacePieces(first, count, added);
          doc.ReplacePieces(first, count, added);
          break;
        }
        case 6:
        case 7: {
          const std::string line = random_line();
          model.AppendLine(line);
          doc.AppendLine(line);
          break;
        }
        default: {
          // The index runs from -1 to LineCount(), one step outside the lines at either end: with
          // 3 lines, from -1 to 3.
          const int i = static_cast<int>(pick(static_cast<std::size_t>(model.LineCount()) + 2)) - 1;
          ASSERT_EQ(doc.LineView(i), model.Line(i)) << "step " << step << " line " << i;
        }
      }
      // A failed ASSERT leaves the test at once, as later steps would only repeat the first
      // difference.
      ASSERT_EQ(doc.LineCount(), model.LineCount()) << "step " << step;
      ASSERT_EQ(doc.TextLength(), model.text().size()) << "step " << step;
      // Building the whole text takes time in proportion to its length, so it is compared at steps
      // 0, 97, 194 and so on, and once more after the round.
      if (step % 97 == 0) {
        ASSERT_EQ(doc.Text(), model.text()) << "step " << step;
      }
    }
    EXPECT_EQ(doc.Text(), model.text());
  }
}

}  // namespace
}  // namespace text
