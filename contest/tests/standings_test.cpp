/*
 * Checks how a list of logs becomes standings and how those are written out. Standings orders the
 * logs and gives ranks, RowOf turns one placing into cells of text, and WriteStandingsCsv writes
 * the rows to a file whose folders FoldersInStandingsCsv can read back. MarkRepeatedCallsigns sets
 * a flag in the logs themselves, so it has to run before the rows that show it are made. Most
 * tests build their logs with the shared fixtures and then change single fields.
 */
#include "contest/standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/standings_csv.h"
#include "contest/tests/contest_logs.h"
#include "text/cp1251.h"

namespace contest {
namespace {

using fixtures::FailedLog;
using fixtures::ScoredLog;
using fixtures::Written;

// Each placing's callsign (or log file, for a failed log) and rank.
std::vector<std::string> Placings(const std::vector<ContestLog>& logs) {
  std::vector<std::string> placings;
  for (const Placing& placing : Standings(logs)) {
    const ContestLog& log = *placing.log;
    // A failed log is named by its file, and a placing without a rank shows "-", so one string
    // tells both the order and the rank.
    placings.push_back((log.scored ? log.callsign : log.log_file) + " " +
                       (placing.rank ? std::to_string(*placing.rank) : "-"));
  }
  return placings;
}

// A shared rank uses up the places of all who share it: two logs at 90 are both 1, the three at 40
// are all 3, and the one at 7 is 6. Equal scores are ordered by callsign, and the failed logs by
// file, so a.log comes before z.log though it was given later.
TEST(Standings, RanksByScoreThenCallsignWithSharedRanksAndTheFailedLast) {
  const std::vector<ContestLog> logs = {FailedLog("z.log", "Cannot open file z.log."),
                                        ScoredLog("UA3C", 40),
                                        ScoredLog("RA1B", 90),
                                        ScoredLog("UA1A", 40),
                                        FailedLog("a.log", "Text exceeds memo capacity."),
                                        ScoredLog("RZ9Z", 40),
                                        ScoredLog("DL1X", 7),
                                        ScoredLog("RA1B", 90)};
  EXPECT_EQ(Placings(logs), (std::vector<std::string>{"RA1B 1", "RA1B 1", "RZ9Z 3", "UA1A 3",
                                                      "UA3C 3", "DL1X 6", "a.log -", "z.log -"}));
}

// A log the committee ruled on as a whole, scored and checked.
ContestLog RuledLog(std::string callsign, std::int64_t score, RulingKind ruling) {
  ContestLog log = ScoredLog(std::move(callsign), score);
  // The check is optional and empty in a scored log, so it must be created before a ruling can be
  // stored in it.
  log.check.emplace();
  log.check->ruling = Ruling{ruling, "reason"};
  return log;
}

// DL1X with 95 and RA1B with 90 outscore UA1A and UA3C at 40, yet take no rank from them: those
// two share 2, right after RZ9Z. The ruled logs follow the ranked ones by score, and the failed
// log stays last.
TEST(Standings, RanksOnlyTheLogsWithoutAWholeLogRulingWhichFollowThemByScore) {
  std::vector<ContestLog> logs = {ScoredLog("UA3C", 40),
                                  RuledLog("RA1B", 90, RulingKind::kDisqualify),
                                  FailedLog("a.log", "Text exceeds memo capacity."),
                                  ScoredLog("UA1A", 40),
                                  RuledLog("DL1X", 95, RulingKind::kCheckLog),
                                  ScoredLog("RZ9Z", 100)};
  // RA1B now has no reason while DL1X keeps its own, and the status cells below hold the bare
  // ruling for both.
  logs[1].check->ruling->reason = "";
  EXPECT_EQ(Placings(logs), (std::vector<std::string>{"RZ9Z 1", "UA1A 2", "UA3C 2", "DL1X -",
                                                      "RA1B -", "a.log -"}));
  const std::vector<Placing> standings = Standings(logs);
  // Index 4 is RA1B, after three ranked logs and DL1X. Only the first 13 cells are compared, of
  // which the last, at index 12, is the status. The rank cell is empty for a log without a rank.
  const StandingsRow disqualified = RowOf(standings[4], true);
  EXPECT_EQ(std::vector<std::string>(disqualified.begin(), disqualified.begin() + 13),
            (std::vector<std::string>{"", "RA1B", "", "logs/RA1B.log", "RA1B", "7", "90", "1", "0",
                                      "90", "", "", "disqualified"}));
  EXPECT_EQ(RowOf(standings[3], true)[12], "check log");
  // A ruling stands as the status of a log that failed as well.
  logs[2].check.emplace();
  logs[2].check->ruling = Ruling{RulingKind::kDisqualify, ""};
  // The ruled log that failed is still at index 5, the last place, but its status is the ruling
  // and not its error.
  EXPECT_EQ(RowOf(Standings(logs)[5], true)[12], "disqualified");
}

// The difference is the score less the claim: 48 - 40 gives 8 and 48 - 1234 gives -1186. Without a
// claim both cells are empty. A claim of 1 followed by 20 zeros does not fit in 64 bits, yet its
// difference must be exact to the last digit. In the failed log, the byte FF cannot occur in UTF-8
// and shows as the replacement character in both the file and the error.
TEST(Standings, RowShowsTheLogAndItsDifferenceFromTheClaim) {
  const struct {
    const char* name;
    ContestLog log;
    StandingsRow row;
  } cases[] = {
      {"claimed less",
       ScoredLog("RA3ABC", 48, "40"),
       {"1", "RA3ABC", "", "logs/RA3ABC.log", "RA3ABC", "7", "48", "1", "0", "48", "40", "8",
        "ok"}},
      {"claimed more",
       ScoredLog("RA3ABC", 48, "1234"),
       {"1", "RA3ABC", "", "logs/RA3ABC.log", "RA3ABC", "7", "48", "1", "0", "48", "1234", "-1186",
        "ok"}},
      {"no claim",
       ScoredLog("RA3ABC", 48),
       {"1", "RA3ABC", "", "logs/RA3ABC.log", "RA3ABC", "7", "48", "1", "0", "48", "", "", "ok"}},
      {"claim past 64 bits",
       ScoredLog("RA3ABC", 48, "100000000000000000000"),
       {"1", "RA3ABC", "", "logs/RA3ABC.log", "RA3ABC", "7", "48", "1", "0", "48",
        "100000000000000000000", "-99999999999999999952", "ok"}},
      {"failed",
       FailedLog("logs/\xFFR1.log", "Cannot open file logs/\xFFR1.log."),
       {"", "R1", "", "logs/\uFFFDR1.log", "R1", "", "", "", "", "", "", "",
        "Cannot open file logs/\uFFFDR1.log."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list holding the one log is a temporary that lives until the end of this statement, so
    // the row is made within the same expression.
    EXPECT_EQ(RowOf(Standings({c.log}).front(), false), c.row);
  }
}

// The order of the list decides which log is the repeat, so the first log of a callsign stays
// unmarked. Cyrillic letters are matched without case too: the log at index 5 repeats the one at
// index 4.
TEST(Standings, MarksEveryLaterLogOfACallsignWithoutCase) {
  std::vector<ContestLog> logs = {ScoredLog("RA3ABC", 1),
                                  ScoredLog("UA1A", 1),
                                  FailedLog("x.log", "Cannot open file x.log."),
                                  ScoredLog("ra3abc", 1),
                                  ScoredLog(text::Utf8ToCp1251("ПЁС"), 1),
                                  ScoredLog(text::Utf8ToCp1251("пёс"), 1)};
  // Gives the failed log the callsign of the log before it, so that a failed log is marked as a
  // repeat as well.
  logs[2].callsign = "UA1A";
  MarkRepeatedCallsigns(logs);
  std::vector<bool> repeated;
  for (const ContestLog& log : logs) repeated.push_back(log.repeated_callsign);
  EXPECT_EQ(repeated, (std::vector<bool>{false, false, true, true, false, true}));
  EXPECT_EQ(RowOf(Standings({logs[3]}).front(), false).back(), "repeated callsign");
  // A failed log shows its error, repeated or not.
  EXPECT_EQ(RowOf(Standings({logs[2]}).front(), false).back(), "Cannot open file x.log.");
}

// A cell that begins with = or @ gets an apostrophe in front, so that a spreadsheet takes it for
// text and not for a formula. Quotation marks are added only for a comma, a quotation mark or a
// line break, which is why '@x stays bare. Reading the folders back removes the apostrophe and
// gives @x again.
TEST(StandingsCsv, QuotesOnlyWhereNeededAndDisarmsFormulas) {
  ContestLog log = ScoredLog("=HYPERLINK(\"x\")", 48, "60");
  log.category = "A, B";
  log.log_file = "logs/line\nbreak.log";
  log.folder = "@x";
  const std::string csv = Written(WriteStandingsCsv, {log});
  EXPECT_EQ(csv,
            "\xEF\xBB\xBFrank,callsign,category,log file,folder,QSO lines,QSO points,zones,clubs,"
            "score,claimed score,difference,status\r\n"
            "1,\"'=HYPERLINK(\"\"x\"\")\",\"A, B\",\"logs/line\nbreak.log\",'@x,7,48,1,0,48,60,-12,"
            "ok\r\n");
  // The folders of a run, as the next run reads them to replace it.
  EXPECT_EQ(FoldersInStandingsCsv(csv), (std::vector<std::string>{"@x"}));
}

TEST(StandingsCsv, ReadsTheFoldersOfEarlierStandingsOnly) {
  std::vector<ContestLog> logs = {ScoredLog("RA3ABC", 48), ScoredLog("LZ1ABC/P", 40),
                                  FailedLog("x.log", "Cannot open file x.log.")};
  logs[1].folder = "LZ1ABC-P";
  logs[2].folder = "R1~2";
  // The folder is taken from its own column, not worked out from the callsign: LZ1ABC/P has
  // LZ1ABC-P. The failed log gives its folder too.
  EXPECT_EQ(FoldersInStandingsCsv(Written(WriteStandingsCsv, logs)),
            (std::vector<std::string>{"RA3ABC", "LZ1ABC-P", "R1~2"}));
  // Text without the full header of the standings gives no list at all, which a caller can tell
  // from a list with no folders.
  EXPECT_EQ(FoldersInStandingsCsv(""), std::nullopt);
  EXPECT_EQ(FoldersInStandingsCsv("rank,callsign\r\n1,R1\r\n"), std::nullopt);
  EXPECT_EQ(FoldersInStandingsCsv("name,value\r\nhome,/\r\n"), std::nullopt);
}

}  // namespace
}  // namespace contest
