/*
 * Tests how repeated lines in a pane are blanked out, the two counts taken from what is left, and
 * the score computed from such counts. Fixed tables state the expected results, while random panes
 * are checked against BlankOutStepByStep, a slow quadratic reference. JoinLines turns a list of
 * lines into text and PaneOf turns text into a pane, so results are compared as whole texts.
 */
#include "qsotally/tallies.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "test_support/plain_rules.h"
#include "text/errors.h"
#include "text/line_document.h"

namespace qsotally {
namespace {

// What a repeated line becomes: exactly 11 spaces. A line of 13 spaces is ordinary text, so its
// own repeat becomes this shorter one.
const std::string kPlaceholder(11, ' ');

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// An empty list and a list of one empty line both give an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// A pane holding the lines of `text`, cut as a pane's document cuts them.
CodedPane PaneOf(const std::string& text) {
  CodedPane pane;
  // The pane gets the line-break flag with each line, because the random test compares texts both
  // with and without a final break.
  text::LineDocument(text).ForEachLine([&](std::string_view line, bool line_break_follows) {
    pane.AppendLine(line, line_break_follows);
  });
  return pane;
}

// The blank-out as the step-by-step comparison of every line with lines 1 to the last.
std::string BlankOutStepByStep(const std::string& text) {
  test_support::LiteralLines pane(text);
  const int count = pane.LineCount();
  for (int c = 0; c < count; ++c) {
    const std::string outer = pane.Line(c);
    for (int j = 1; j < count; ++j) {
      const std::string inner = pane.Line(j);
      if (inner == outer) {
        // The order matters: when j equals c, the line is blanked and then restored from inner, so
        // it never erases itself. For x, x, x the first round leaves x and two placeholders, which
        // later rounds replace with themselves.
        pane.ReplacePieces(static_cast<std::size_t>(j), 1, {kPlaceholder});
        pane.ReplacePieces(static_cast<std::size_t>(c), 1, {inner});
      }
    }
  }
  return pane.text();
}

TEST(Tallies, BlankOutKeepsFirstOccurrencesAndCountsWhatIsLeft) {
  // In these cases a zone is a line whose first byte is above the space, and a club needs that of
  // its first two bytes: "7" is only a zone, "-5" is both.
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> reduced;
    std::int64_t zones;
    std::int64_t clubs;
  } cases[] = {
      {{"12", "5", "12", Blanks(13), "5", Blanks(13)},
       {"12", "5", kPlaceholder, Blanks(13), kPlaceholder, kPlaceholder},
       2,
       1},
      {{"ABC", kPlaceholder, "ABC", "A", "abc", Blanks(6)},
       {"ABC", kPlaceholder, kPlaceholder, "A", "abc", Blanks(6)},
       3,
       2},
      {{"", "", "7", "-5", "7"}, {"", kPlaceholder, "7", "-5", kPlaceholder}, 2, 1},
      {{"x", "x", "x"}, {"x", kPlaceholder, kPlaceholder}, 1, 0},
      {{kPlaceholder, "a", kPlaceholder, "a"},
       {kPlaceholder, "a", kPlaceholder, kPlaceholder},
       1,
       0},
      {{"7"}, {"7"}, 1, 0},
      {{""}, {""}, 0, 0},
      // Bytes are compared unsigned: Cyrillic letters and the minus sign count, control
      // characters do not.
      {{"\xC0\xC1", "\x01\xC0", " A", "\xC0 "}, {"\xC0\xC1", "\x01\xC0", " A", "\xC0 "}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("pane \"" + JoinLines(c.lines) + "\"");
    CodedPane pane = PaneOf(JoinLines(c.lines));
    BlankOutDuplicates(pane);
    EXPECT_EQ(pane.Text(), JoinLines(c.reduced));
    EXPECT_EQ(CountZones(pane), c.zones);
    EXPECT_EQ(CountClubs(pane), c.clubs);
  }
}

TEST(Tallies, AnEmptyPaneStaysEmptyAndCountsNothing) {
  CodedPane pane;
  BlankOutDuplicates(pane);
  EXPECT_EQ(pane.Text(), "");
  EXPECT_EQ(CountZones(pane), 0);
  EXPECT_EQ(CountClubs(pane), 0);
}

TEST(Tallies, BlankOutMatchesTheStepByStepComparisonOnRandomPanes) {
  // Few distinct texts, so that repeats, empty lines and placeholder lines are common.
  const std::array<std::string, 6> alphabet = {"", "a", "b", "ab", kPlaceholder, " "};
  // The fixed seed and plain remainders give the same panes on every run.
  std::mt19937 random(20261215);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines(random() % 12);
    for (auto& line : lines) line = alphabet[random() % alphabet.size()];
    std::string text = JoinLines(lines);
    if (random() % 2 == 0 && !lines.empty()) text += "\r\n";

    CodedPane fast = PaneOf(text);
    BlankOutDuplicates(fast);
    ASSERT_EQ(fast.Text(), BlankOutStepByStep(text)) << "pane \"" << text << "\"";
  }
}

TEST(Tallies, CountsAreExactBeyond16Bits) {
  std::string zones;
  // All the numbers differ, so blanking out must leave every line in place.
  for (int zone = 0; zone < 70000; ++zone) zones += std::to_string(zone) + "\r\n";
  CodedPane pane = PaneOf(zones);
  BlankOutDuplicates(pane);
  EXPECT_EQ(CountZones(pane), 70000);
  EXPECT_EQ(CountClubs(pane), 70000 - 10);  // the one-digit zones are too short for clubs
}

TEST(TotalScore, MultipliesZonesAndClubsByThePointsExactly) {
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(TotalScore(2, 3, 40), 200);
  EXPECT_EQ(TotalScore(0, 0, 40), 0);
  EXPECT_EQ(TotalScore(0, 3, 40), 120);
  // 131070 times 65535 needs more than 32 bits.
  EXPECT_EQ(TotalScore(65535, 65535, 65535), 8589672450);
  EXPECT_EQ(TotalScore(1, 0, kMax), kMax);
  // The first triple overflows in the product, the second already in the sum.
  for (const auto& [zones, clubs, points] :
       {std::array<std::int64_t, 3>{2, 0, kMax}, std::array<std::int64_t, 3>{kMax, 1, 1}}) {
    SCOPED_TRACE(std::to_string(zones) + " + " + std::to_string(clubs) + " times " +
                 std::to_string(points));
    try {
      TotalScore(zones, clubs, points);
      ADD_FAILURE() << "no error";
    } catch (const text::Error& error) {
      EXPECT_EQ(std::string(error.what()), "Integer overflow");
    }
  }
}

}  // namespace
}  // namespace qsotally
