#include "contest/standings_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/tests/contest_logs.h"
#include "test_support/files.h"
#include "test_support/posix/shell.h"
#include "text/cp1251.h"

namespace contest {
namespace {

using fixtures::FailedLog;
using fixtures::ScoredLog;
using fixtures::Written;

// Removes each default namespace, so that XPath can name the elements plainly.
std::string WithoutNamespaces(std::string page) {
  for (const std::string declaration :
       {" xmlns=\"http://www.w3.org/1999/xhtml\"", " xmlns=\"http://www.w3.org/2000/svg\""}) {
    for (std::size_t at; (at = page.find(declaration)) != std::string::npos;) {
      page.erase(at, declaration.size());
    }
  }
  return page;
}

// The page checked by an XML parser, xmllint, which then answers XPath questions about it.
class StandingsPageTest : public ::testing::Test {
 protected:
  void Write(const std::vector<ContestLog>& logs) {
    const std::string page = Written(WriteStandingsPage, logs);
    test_support::WriteBytes(scratch_ / "standings.html", page);
    const test_support::ProgramResult parsed =
        test_support::RunCommand(std::string(XMLLINT) + " --noout " +
                                 test_support::Quoted((scratch_ / "standings.html").string()));
    ASSERT_EQ(parsed.status, 0) << parsed.err;
    ASSERT_EQ(parsed.err, "");
    test_support::WriteBytes(plain_page_, WithoutNamespaces(page));
  }

  std::string XPath(const std::string& expression) {
    const test_support::ProgramResult result = test_support::RunCommand(
        std::string(XMLLINT) + " --xpath " + test_support::Quoted(expression) + " " +
        test_support::Quoted(plain_page_.string()));
    EXPECT_EQ(result.status, 0) << expression << ": " << result.err;
    return result.out.substr(0, result.out.find_last_not_of('\n') + 1);
  }

  test_support::ScratchFolder scratch_;
  std::filesystem::path plain_page_ = scratch_ / "plain.xml";
};

TEST_F(StandingsPageTest, EscapesEveryTextFromTheLogsAndShowsCyrillic) {
  ContestLog log = ScoredLog(text::Utf8ToCp1251("<b>&\"ПЁС'</b>"), 48);
  log.category = text::Utf8ToCp1251("<script>alert(1)</script> ]]> Ё");
  log.log_file = "logs/\x01<i>\xFF.log";
  ASSERT_NO_FATAL_FAILURE(Write({log}));

  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[2])"), "<b>&\"ПЁС'</b>");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[3])"), "<script>alert(1)</script> ]]> Ё");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[4])"), "logs/\uFFFD<i>\uFFFD.log");
  EXPECT_EQ(XPath("string(//svg/text[1])"), "<b>&\"ПЁС'</b>");
  EXPECT_EQ(XPath("count(//b | //i | //script)"), "0");
  EXPECT_EQ(XPath("string(//h2[3])"), "Category <script>alert(1)</script> ]]> Ё");
}

TEST_F(StandingsPageTest, MarksAScoreThatDiffersFromItsClaimAndTablesEachCategory) {
  std::vector<ContestLog> logs = {
      ScoredLog("UA1AAA", 336, "1234"), ScoredLog("RN3BB", 120, "120"), ScoredLog("RK6DD", 48),
      ScoredLog("RZ9CC", 216, "40"),
      FailedLog("logs/UT7FF.log", "'ZZ' is not a valid integer value.")};
  logs[0].category = logs[1].category = logs[4].category = "SINGLE-OP CW";
  logs[3].category = "SINGLE-OP ALL LOW";
  ASSERT_NO_FATAL_FAILURE(Write(logs));

  EXPECT_EQ(XPath("count(//table)"), "3");
  EXPECT_EQ(XPath("string(//h2[3])"), "Category SINGLE-OP ALL LOW");
  EXPECT_EQ(XPath("string(//h2[4])"), "Category SINGLE-OP CW");
  // The overall table: UA1AAA, RZ9CC, RN3BB, RK6DD, then the failed log.
  EXPECT_EQ(XPath("count((//table)[1]/tbody/tr)"), "5");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[@class='differs'][1]/td[2])"), "UA1AAA");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[@class='differs'][2]/td[2])"), "RZ9CC");
  EXPECT_EQ(XPath("count((//table)[1]/tbody/tr[@class='differs'])"), "2");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[5]/@class)"), "failed");
  // SINGLE-OP CW ranks its own: UA1AAA 1, RN3BB 2, UT7FF failed.
  EXPECT_EQ(XPath("string((//table)[3]/tbody/tr[2]/td[1])"), "2");
  EXPECT_EQ(XPath("string((//table)[3]/tbody/tr[2]/td[2])"), "RN3BB");
  EXPECT_EQ(XPath("string((//table)[3]/tbody/tr[3]/td[2])"), "R1");
}

TEST_F(StandingsPageTest, ChartsTheTwentyHighestScores) {
  std::vector<ContestLog> logs = {FailedLog("logs/x.log", "Cannot open file logs/x.log.")};
  for (int i = 1; i <= 23; ++i) logs.push_back(ScoredLog("R" + std::to_string(i), 100 * i));
  ASSERT_NO_FATAL_FAILURE(Write(logs));

  EXPECT_EQ(XPath("count(//svg/rect)"), "20");
  EXPECT_EQ(XPath("string(//svg/text[1])"), "R23");
  EXPECT_EQ(XPath("string(//svg/text[2])"), "2300");
  EXPECT_EQ(XPath("string(//svg/text[39])"), "R4");
  EXPECT_EQ(XPath("string(//svg/rect[1]/@width)"), "500");
  EXPECT_EQ(XPath("string(//svg/rect[20]/@width)"), "87");  // 400 of 2300 is 87 of 500
}

}  // namespace
}  // namespace contest
