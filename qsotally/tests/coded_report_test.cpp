#include "qsotally/coded_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qsotally/coded_pane.h"
#include "text/line_document.h"

namespace qsotally {
namespace {

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// A scored line as the report's text has it.
std::string Annotated(const std::string& code, std::int64_t points, const std::string& club,
                      const std::string& zone) {
  return code + Blanks(10) + std::to_string(points) + Blanks(6) + club + Blanks(4) + zone;
}

// Where a long text first differs from the one expected, with a few bytes of each from there:
// nothing when they are equal. A message of the whole texts would take long to make.
std::optional<std::string> FirstDifference(std::string_view text, std::string_view expected) {
  if (text == expected) return std::nullopt;
  const auto differs = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
  const auto at = static_cast<std::size_t>(differs.first - text.begin());
  return "at byte " + std::to_string(at) + ": \"" + std::string(text.substr(at, 40)) +
         "\" where \"" + std::string(expected.substr(at, 40)) + "\" was expected";
}

// A report of codes, the first of which are scored with the values given.
class Report {
 public:
  explicit Report(const std::string& codes) : codes_(codes) {}

  void Score(std::int64_t points, const std::string& club, const std::string& zone) {
    report_.AnnotateLine(points, zones_.AppendLine(zone, true), clubs_.AppendLine(club, true));
  }
  void AppendLine(std::string_view line) { report_.AppendLine(line); }

  std::string Text() const { return report_.Text(); }
  std::string WrittenText() const {
    std::string written;
    report_.WriteText([&](std::string_view chunk) { written += chunk; });
    return written;
  }

 private:
  text::LineDocument codes_;
  CodedPane zones_;
  CodedPane clubs_;
  CodedReport report_{codes_, zones_, clubs_};
};

// Past 256 distinct club values a line's number no longer fits in a byte, past 65,536 not in
// two; so for points past 255, 65,535 and 2^32 - 1, and negative points take eight bytes. The
// numbers held before a widening are given back after it.
TEST(CodedReport, GivesBackEveryLineOnEitherSideOfTheNumbersWidening) {
  constexpr std::int64_t kBeyond32Bits = std::int64_t{1} << 32;
  const struct {
    int distinct;  // club values, and points 0 to distinct - 1 but on the last line
    std::int64_t last_points;
  } cases[] = {
      {256, 255},
      {257, 256},
      {65536, 65535},
      {65537, kBeyond32Bits - 1},
      {300, kBeyond32Bits},
      {300, std::numeric_limits<std::int64_t>::max()},
      {300, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.distinct) + " distinct values, last points " +
                 std::to_string(c.last_points));
    std::string codes;
    std::string expected;
    std::vector<std::int64_t> points;
    for (int i = 0; i < 2 * c.distinct; ++i) {
      const std::string code = "C" + std::to_string(i);
      codes += code + "\r\n";
      points.push_back(i + 1 < 2 * c.distinct ? i * 7 % c.distinct : c.last_points);
      expected += Annotated(code, points.back(), "K" + std::to_string(i * 7 % c.distinct),
                            std::to_string(i % 3)) +
                  "\r\n";
    }
    Report report(codes);
    for (int i = 0; i < 2 * c.distinct; ++i) {
      report.Score(points[i], "K" + std::to_string(i * 7 % c.distinct), std::to_string(i % 3));
    }
    EXPECT_EQ(FirstDifference(report.Text(), expected), std::nullopt);
    EXPECT_EQ(FirstDifference(report.WrittenText(), expected), std::nullopt);
  }
}

// Each part of a line is copied whatever its length: a code, a club value or a zone value of no
// byte up to more than sixteen.
TEST(CodedReport, GivesBackPartsOfEveryLength) {
  std::string codes;
  std::string expected;
  std::vector<std::string> values;
  for (std::size_t length = 0; length <= 20; ++length) {
    std::string value;
    for (std::size_t i = 0; i < length; ++i) value += static_cast<char>('a' + i);
    values.push_back(value);
    codes += value + "\r\n";
  }
  Report report(codes);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string& club = values[values.size() - 1 - i];
    const std::string& zone = values[(i + 7) % values.size()];
    report.Score(static_cast<std::int64_t>(i), club, zone);
    expected += Annotated(values[i], static_cast<std::int64_t>(i), club, zone) + "\r\n";
  }
  EXPECT_EQ(report.Text(), expected);
  EXPECT_EQ(report.WrittenText(), expected);
}

// Lines not scored keep their codes, and an appended line follows the text as it would follow
// a line document's: after a line break unless the text is empty or ends with one.
TEST(CodedReport, KeepsTheCodesNotScoredAndAppendsLinesAsALineDocumentDoes) {
  const std::string a = Annotated("A", 3, "ABC", "12");
  const struct {
    const char* name;
    std::string codes;
    int scored;  // lines, each scored as A is
    std::vector<std::string> appended;
    std::string text;
  } cases[] = {
      {"NothingScored", "A\r\nB", 0, {}, "A\r\nB"},
      {"FirstLineScored", "A\r\nB\r\n", 1, {}, a + "\r\nB\r\n"},
      {"EmptyCodeScored", "\r\n", 1, {}, Annotated("", 3, "ABC", "12") + "\r\n"},
      {"OntoNothing", "", 0, {"S"}, "S"},
      {"OntoAnEmptyLine", "", 0, {"", "S"}, "S"},
      {"AfterAFinalLineBreak", "A\r\n", 1, {"S"}, a + "\r\nS"},
      {"WithoutAFinalLineBreak", "A", 1, {"S"}, a + "\r\nS"},
      {"AfterACodeNotScored", "A\r\nB", 1, {"S"}, a + "\r\nB\r\nS"},
      {"AnEmptyLineBreaksTheLine", "A", 1, {"", "S"}, a + "\r\nS"},
      {"ALineEndingInALineBreak", "A", 1, {"x\r\n", "S"}, a + "\r\nx\r\nS"},
      {"ALineEndingInCarriageReturn", "A", 1, {"x\r", "S"}, a + "\r\nx\r\r\nS"},
      {"UpToTheFirstByteZero", "A", 1, {std::string("x\0y", 3)}, a + "\r\nx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Report report(c.codes);
    for (int i = 0; i < c.scored; ++i) report.Score(3, "ABC", "12");
    for (const std::string& line : c.appended) report.AppendLine(line);
    EXPECT_EQ(report.Text(), c.text);
    EXPECT_EQ(report.WrittenText(), c.text);
  }
}

}  // namespace
}  // namespace qsotally
