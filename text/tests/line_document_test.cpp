#include "text/line_document.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(LineDocument(c.text).Line(c.i), c.line);
  }
}

TEST(LineDocument, ReadsALongLineWhole) {
  const std::string line(5000, 'x');
  const LineDocument doc("head\r\n" + line + "\r\ntail");
  EXPECT_EQ(doc.Line(1), line);
}

// One line operation applied to a starting text, and the text it must leave.
struct EditCase {
  const char* name;
  std::string before;
  std::function<void(LineDocument&)> edit;
  std::string after;
  int count;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEdit : public testing::TestWithParam<EditCase> {};

TEST_P(LineEdit, LeavesTheExpectedText) {
  LineDocument doc(GetParam().before);
  GetParam().edit(doc);
  EXPECT_EQ(doc.Text(), GetParam().after);
  EXPECT_EQ(doc.LineCount(), GetParam().count);
  EXPECT_EQ(doc.TextLength(), GetParam().after.size());
}

auto Replace(int i, std::string line) {
  return [=](LineDocument& doc) { doc.ReplaceLine(i, line); };
}
auto Delete(int i) {
  return [=](LineDocument& doc) { doc.DeleteLine(i); };
}
auto Append(std::string line) {
  return [=](LineDocument& doc) { doc.AppendLine(line); };
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LineEdit,
    testing::Values(
        EditCase{"ReplaceInEmptyText", "", Replace(0, "x"), "", 0},
        EditCase{"DeleteInEmptyText", "", Delete(0), "", 0},
        EditCase{"AppendToEmptyText", "", Append("t"), "t", 1},
        EditCase{"AppendEmptyToEmptyText", "", Append(""), "", 0},
        EditCase{"AppendAfterUnbrokenLine", "abc", Append("xy"), "abc\r\nxy", 2},
        EditCase{"AppendAfterLineBreak", "abc\r\n", Append("xy"), "abc\r\nxy", 2},
        EditCase{"AppendEmptyAfterUnbrokenLine", "abc", Append(""), "abc\r\n", 1},
        EditCase{"AppendEmptyAfterLineBreak", "abc\r\n", Append(""), "abc\r\n", 1},
        EditCase{"AppendAfterLoneCr", "a\r", Append("b"), "a\r\r\nb", 2},
        EditCase{"DeleteTheOnlyEmptyLine", "\r\n", Delete(0), "", 0},
        EditCase{"DeleteUnbrokenLastLine", "a\r\nb", Delete(1), "a\r\n", 1},
        EditCase{"DeleteFirstLine", "a\r\nb", Delete(0), "b", 1},
        EditCase{"DeleteBrokenLastLine", "a\r\nb\r\n", Delete(1), "a\r\n", 1},
        EditCase{"DeleteMiddleLine", "a\r\nb\r\nc", Delete(1), "a\r\nc", 2},
        EditCase{"DeletePastTheEnd", "a\r\nb\r\n", Delete(2), "a\r\nb\r\n", 2},
        EditCase{"DeleteNegative", "a\r\nb", Delete(-1), "a\r\nb", 2},
        EditCase{"ReplaceLastLineWithEmpty", "a\r\nb", Replace(1, ""), "a\r\n", 1},
        EditCase{"ReplaceFirstLine", "a\r\nb", Replace(0, "xyz"), "xyz\r\nb", 2},
        EditCase{"ReplaceBrokenLastLine", "a\r\nb\r\n", Replace(1, "c"), "a\r\nc\r\n", 2},
        EditCase{"ReplacePastTheEnd", "a\r\nb\r\n", Replace(2, "x"), "a\r\nb\r\n", 2},
        EditCase{"ReplaceWithLineBreakMakesLines", "a\r\nb\r\nc", Replace(1, "x\r\ny"),
                 "a\r\nx\r\ny\r\nc", 4},
        EditCase{"AppendWithLineBreakMakesLines", "a", Append("x\r\ny"), "a\r\nx\r\ny", 3},
        EditCase{"ReplaceStopsAtNul", "a\r\nb", Replace(1, "x\0y"s), "a\r\nx", 2},
        EditCase{"AppendStopsAtNul", "a", Append("x\0y"s), "a\r\nx", 2}),
    [](const testing::TestParamInfo<EditCase>& test) { return std::string(test.param.name); });

TEST(LineDocument, SeesEveryEarlierChangeWhenLocatingALine) {
  LineDocument doc("a\r\nb\r\nc\r\nd");
  doc.DeleteLine(0);
  doc.ReplaceLine(0, "B");
  doc.DeleteLine(1);
  doc.AppendLine("e");
  EXPECT_EQ(doc.Text(), "B\r\nd\r\ne");
  EXPECT_EQ(doc.Line(2), "e");
}

TEST(LineDocument, SetTextKeepsLoneBreaksAndStopsAtNul) {
  LineDocument doc;
  doc.SetText("a\nb\rc\r\n");
  EXPECT_EQ(doc.Text(), "a\nb\rc\r\n");
  doc.SetText("ab\0c"s);
  EXPECT_EQ(doc.Text(), "ab");
  EXPECT_EQ(LineDocument("x\0\r\ny"s).Text(), "x");
}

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
  EXPECT_EQ(doc.Revision(), revision);
  doc.ReplaceLine(1, "c");
  EXPECT_GT(doc.Revision(), revision);
  revision = doc.Revision();
  doc.SetText("a\nc");
  EXPECT_GT(doc.Revision(), revision);
}

TEST(LineDocument, ReplacesPiecesBetweenLineBreaks) {
  const struct {
    const char* name;
    std::string text;
    std::size_t first;
    std::size_t count;
    std::vector<std::string> pieces;
    std::string replaced;
  } cases[] = {
      {"one for one", "a\r\nb\r\nc", 1, 1, {"B"}, "a\r\nB\r\nc"},
      {"one into two", "a\r\nb\r\nc", 1, 1, {"b1", "b2"}, "a\r\nb1\r\nb2\r\nc"},
      {"two into one", "a\r\nb\r\nc", 0, 2, {"ab"}, "ab\r\nc"},
      {"the empty last piece", "a\r\n", 1, 1, {"z"}, "a\r\nz"},
      {"every piece", "a\r\nb", 0, 2, {""}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LineDocument doc(c.text);
    doc.ReplacePieces(c.first, c.count, c.pieces);
    EXPECT_EQ(doc.Text(), c.replaced);
    EXPECT_EQ(doc.TextLength(), c.replaced.size());
    EXPECT_EQ(doc.PieceCount(), LineDocument(c.replaced).PieceCount());
  }
}

TEST(LineDocument, AgreesWithTheLiteralRulesOverRandomEdits) {
  std::mt19937 random(20261215);
  const auto pick = [&](int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
  };
  // Mostly plain lines; now and then a lone CR or LF, or a whole line break, in the new line.
  const auto random_line = [&] {
    std::string line;
    for (int n = pick(6); n > 0; --n) line += "ab \r\n"[pick(20) == 0 ? 3 + pick(2) : pick(3)];
    if (pick(50) == 0) line.insert(line.size() / 2, "\r\n");
    return line;
  };

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string start;
    for (int n = pick(800); n > 0; --n) start += random_line() + "\r\n";
    if (pick(2) == 0) start += random_line();
    test_support::LiteralLines model(start);
    LineDocument doc(start);
    // Deletions outweigh insertions so that the store squeezes out its gaps again and again.
    for (int step = 0; step < 2000; ++step) {
      const int count = model.LineCount();
      const int i = pick(count + 2) - 1;
      switch (pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
          model.DeleteLine(i);
          doc.DeleteLine(i);
          break;
        case 5:
        case 6: {
          const std::string line = random_line();
          model.ReplaceLine(i, line);
          doc.ReplaceLine(i, line);
          break;
        }
        case 7:
        case 8: {
          const std::string line = random_line();
          model.AppendLine(line);
          doc.AppendLine(line);
          break;
        }
        default:
          ASSERT_EQ(doc.Line(i), model.Line(i)) << "step " << step << " line " << i;
      }
      ASSERT_EQ(doc.LineCount(), model.LineCount()) << "step " << step;
      ASSERT_EQ(doc.TextLength(), model.text().size()) << "step " << step;
      if (step % 97 == 0) {
        ASSERT_EQ(doc.Text(), model.text()) << "step " << step;
      }
    }
    EXPECT_EQ(doc.Text(), model.text());
  }
}

}  // namespace
}  // namespace text
