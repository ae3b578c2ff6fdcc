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
  void Write(const std::vector<ContestLog>& logs, bool cross_checked = false,
             const std::vector<MissingLog>& missing_logs = {},
             const PageWords& words = kEnglishPageWords) {
    std::string page;
    WriteStandingsPage(logs, cross_checked, missing_logs, words,
                       [&](std::string_view piece) { page += piece; });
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

  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[2])"), "<B>&\"ПЁС'</B>");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[1]/td[3])"), "<script>alert(1)</script> ]]> Ё");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[1]/td[4])"), "\uFFFD<i>\uFFFD.log");
  EXPECT_EQ(XPath("string(//svg/text[1])"), "<B>&\"ПЁС'…");  // cut before its bar
  EXPECT_EQ(XPath("count(//b | //B | //i | //script)"), "0");
  EXPECT_EQ(XPath("string(//h2[3])"), "Category <script>alert(1)</script> ]]> Ё");
}

// The standings' leading columns in one table, the rest behind a toggle in a table whose
// cells are labelled for the cards of a narrow window, and the leading ones of each category.
TEST_F(StandingsPageTest, MarksAScoreThatDiffersFromItsClaimAndTablesEachCategory) {
  std::vector<ContestLog> logs = {
      ScoredLog("UA1AAA", 336, "1234"), ScoredLog("RN3BB", 120, "120"), ScoredLog("RK6DD", 48),
      ScoredLog("RZ9CC", 216, "40"),
      FailedLog("logs/UT7FF.log", "'ZZ' is not a valid integer value.")};
  logs[0].category = logs[1].category = logs[4].category = "SINGLE-OP CW";
  logs[3].category = "SINGLE-OP ALL LOW";
  ASSERT_NO_FATAL_FAILURE(Write(logs));

  EXPECT_EQ(XPath("count(//table)"), "4");
  EXPECT_EQ(XPath("string(//h2[3])"), "Category SINGLE-OP ALL LOW");
  EXPECT_EQ(XPath("string(//h2[4])"), "Category SINGLE-OP CW");
  // The overall table: UA1AAA, RZ9CC, RN3BB, RK6DD, then the failed log.
  EXPECT_EQ(XPath("string((//table)[1]/thead)"), "RankCallsignScoreStatus");
  EXPECT_EQ(XPath("count((//table)[1]/tbody/tr)"), "5");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[2])"), "2RZ9CC216ok");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[@class='differs'][1]/td[2])"), "UA1AAA");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[@class='differs'][2]/td[2])"), "RZ9CC");
  EXPECT_EQ(XPath("count((//table)[1]/tbody/tr[@class='differs'])"), "2");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[5]/@class)"), "failed");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[5]/td[4])"), "'ZZ' is not a valid integer value.");
  // The other columns, behind the one toggle of a page without a cross-check.
  EXPECT_EQ(XPath("count(//details)"), "1");
  EXPECT_EQ(XPath("count(//details/table)"), "1");
  EXPECT_EQ(XPath("string((//table)[2]/thead)"),
            "RankCallsignCategoryLog fileFolderQSO linesQSO pointsZonesClubsScoreClaimed "
            "scoreDifference");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[1])"),
            "1UA1AAASINGLE-OP CWUA1AAA.logUA1AAA7336103361234-898");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[1]/td[4]/@data-label)"), "Log file");
  EXPECT_EQ(XPath("count((//table)[2]//td[not(@data-label)])"), "0");
  // SINGLE-OP CW ranks its own: UA1AAA 1, RN3BB 2, UT7FF failed.
  EXPECT_EQ(XPath("count((//table)[4]/tbody/tr[1]/td)"), "4");
  EXPECT_EQ(XPath("string((//table)[4]/tbody/tr[2]/td[1])"), "2");
  EXPECT_EQ(XPath("string((//table)[4]/tbody/tr[2]/td[2])"), "RN3BB");
  EXPECT_EQ(XPath("string((//table)[4]/tbody/tr[3]/td[2])"), "R1");
}

// What the committee's machine calls things stays off the page: a log file shows by its name
// and a message that names it by its path names it so too; callsigns show in upper case.
TEST_F(StandingsPageTest, ShowsCallsignsInUpperCaseAndLogFilesByTheirNames) {
  ContestLog lower = ScoredLog(text::Utf8ToCp1251("es4xvx/п"), 90);
  lower.log_file = "/home/committee/logs 2026/es4xvx.LOG";
  ContestLog failed = FailedLog("/srv/contest/ut7ff.log", "");
  failed.callsign = "ut7ff";
  failed.error_shown = "Cannot open file /srv/contest/ut7ff.log: /srv/contest/ut7ff.log.";
  ASSERT_NO_FATAL_FAILURE(Write({lower, failed}));

  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[2])"), "ES4XVX/п");
  EXPECT_EQ(XPath("string(//svg/text[1])"), "ES4XVX/п");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[1]/td[4])"), "es4xvx.LOG");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[2])"),
            "UT7FFCannot open file ut7ff.log: ut7ff.log.");
  EXPECT_EQ(XPath("string((//table)[2]/tbody/tr[2]/td[4])"), "ut7ff.log");
  EXPECT_EQ(XPath("count(//text()[contains(., '/home') or contains(., '/srv')])"), "0");
}

// After a cross-check: a second toggle with the check's columns, and each callsign that took
// part a link to its check page, relative to the page, however its folder is named.
TEST_F(StandingsPageTest, LinksEachCheckPageAndTablesTheChecksColumns) {
  ContestLog checked = ScoredLog("ua1aaa", 336);
  checked.check = ContestLog::Check{};
  checked.check->before = qsotally::ScoreTotals{40, 2, 1, 120};
  checked.check->counts = {5, 1, 2, 3, 4, 6, 7};
  checked.check->page = "ua1aaa~2 #/ua1aaa_check.html";
  const ContestLog unchecked = ScoredLog("RK6DD", 48);
  ASSERT_NO_FATAL_FAILURE(Write({checked, unchecked}, /*cross_checked=*/true));

  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[2]/a/@href)"),
            "ua1aaa~2%20%23/ua1aaa_check.html");
  EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1]/td[2]/a)"), "UA1AAA");
  EXPECT_EQ(XPath("count((//table)[1]/tbody/tr[2]/td[2]/a)"), "0");
  EXPECT_EQ(XPath("count(//details/table)"), "2");
  EXPECT_EQ(XPath("string((//table)[3]/thead)"),
            "RankCallsignScore before checkScoreNot in logBusted callBusted exchangeUniqueNo "
            "logUnchecked");
  EXPECT_EQ(XPath("string((//table)[3]/tbody/tr[1])"), "1UA1AAA120336123467");
  EXPECT_EQ(XPath("string((//table)[3]/tbody/tr[2])"), "2RK6DD48");
}

// After a cross-check only: the first 20 calls of missing-logs.csv, in its order, and a link
// to the whole file beside the page.
TEST_F(StandingsPageTest, ShowsTheFirstTwentyCallsThatSentNoLogAndLinksTheirFile) {
  std::vector<MissingLog> missing_logs;
  for (std::size_t i = 1; i <= 22; ++i) {
    missing_logs.push_back({"R" + std::to_string(i), 30 - i, 40 - i});
  }
  missing_logs[1].call = text::Utf8ToCp1251("УА9<Ж>");
  const std::vector<ContestLog> logs = {ScoredLog("RK6DD", 48)};
  ASSERT_NO_FATAL_FAILURE(Write(logs, /*cross_checked=*/true, missing_logs));

  EXPECT_EQ(XPath("string((//h2)[last()])"), "Stations that sent no log");
  EXPECT_EQ(XPath("string((//h2)[last()]/following-sibling::p[1])"),
            "22 calls that two or more logs worked sent no log; the 20 that the most logs worked:");
  EXPECT_EQ(XPath("string((//table)[last()]/thead)"), "CallsignLogsLines");
  EXPECT_EQ(XPath("count((//table)[last()]/tbody/tr)"), "20");
  EXPECT_EQ(XPath("string((//table)[last()]/tbody/tr[1])"), "R12939");
  EXPECT_EQ(XPath("string((//table)[last()]/tbody/tr[2])"), "УА9<Ж>2838");
  EXPECT_EQ(XPath("string((//table)[last()]/tbody/tr[20])"), "R201020");
  EXPECT_EQ(XPath("string(//a[@href='missing-logs.csv'])"), "Every one of them (missing-logs.csv)");

  ASSERT_NO_FATAL_FAILURE(Write(logs, /*cross_checked=*/true, {}));
  EXPECT_EQ(XPath("string((//h2)[last()]/following-sibling::p[1])"),
            "Every call that two or more logs worked sent a log.");
  EXPECT_EQ(XPath("count((//h2)[last()]/following-sibling::table)"), "0");
  EXPECT_EQ(XPath("count(//a[@href='missing-logs.csv'])"), "1");

  ASSERT_NO_FATAL_FAILURE(Write(logs, /*cross_checked=*/false, {}));
  EXPECT_EQ(XPath("count(//a[@href='missing-logs.csv'])"), "0");
  EXPECT_EQ(XPath("count(//h2[.='Stations that sent no log'])"), "0");
}

// The page's own words are in the language of the words it is given, and its lang attribute
// says which; what comes from the logs stays as it is.
TEST_F(StandingsPageTest, SpeaksTheLanguageOfItsWords) {
  const struct {
    const char* name;
    const PageWords& words;
    const char* lang;
    const char* title;
    const char* leading_headings;
    const char* first_row;
    const char* missing_logs_heading;
  } cases[] = {
      {"English", kEnglishPageWords, "en", "Contest standings", "RankCallsignScoreStatus",
       "1UA1AAA336ok", "Stations that sent no log"},
      {"Russian", kRussianPageWords, "ru", "Итоги теста", "МестоПозывнойРезультатСостояние",
       "1UA1AAA336в порядке", "Станции, не приславшие журнал"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(
        Write({ScoredLog("UA1AAA", 336)}, /*cross_checked=*/true, {{"RX3XX", 2, 3}}, c.words));
    EXPECT_EQ(XPath("string(/html/@lang)"), c.lang);
    EXPECT_EQ(XPath("string(/html/@xml:lang)"), c.lang);
    EXPECT_EQ(XPath("string(/html/head/title)"), c.title);
    EXPECT_EQ(XPath("string(//h1)"), c.title);
    EXPECT_EQ(XPath("string((//table)[1]/thead)"), c.leading_headings);
    EXPECT_EQ(XPath("string((//table)[1]/tbody/tr[1])"), c.first_row);
    EXPECT_EQ(XPath("string((//h2)[last()])"), c.missing_logs_heading);
  }
}

TEST_F(StandingsPageTest, ChartsTheTwentyHighestScoresScaledToThePage) {
  std::vector<ContestLog> logs = {FailedLog("logs/x.log", "Cannot open file logs/x.log.")};
  for (int i = 1; i <= 23; ++i) logs.push_back(ScoredLog("R" + std::to_string(i), 100 * i));
  ASSERT_NO_FATAL_FAILURE(Write(logs));

  EXPECT_EQ(XPath("count(//svg/rect)"), "20");
  EXPECT_EQ(XPath("string(//svg/text[1])"), "R23");
  EXPECT_EQ(XPath("string(//svg/text[2])"), "2300");
  EXPECT_EQ(XPath("string(//svg/text[39])"), "R4");
  EXPECT_EQ(XPath("string(//svg/rect[1]/@width)"), "220");
  EXPECT_EQ(XPath("string(//svg/rect[20]/@width)"), "38");  // 400 of 2300 is 38 of 220
  // No size of its own: the style sheet fits it to the width, the view box keeps its shape.
  EXPECT_EQ(XPath("string(//svg/@viewBox)"), "0 0 420 488");
  EXPECT_EQ(XPath("count(//svg/@width | //svg/@height)"), "0");
}

TEST_F(StandingsPageTest, CutsALongCallsignBeforeItsBar) {
  ASSERT_NO_FATAL_FAILURE(Write({ScoredLog("ra3abcdefghij", 1), ScoredLog("ra3abcdefg", 1)}));

  EXPECT_EQ(XPath("string(//svg/text[1])"), "RA3ABCDEFG");
  EXPECT_EQ(XPath("string(//svg/text[3])"), "RA3ABCDEF…");
}

}  // namespace
}  // namespace contest
