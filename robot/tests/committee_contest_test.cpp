/*
 * Scores a contest of three small logs through robot::RunCommitteeContest and reads back what the
 * run leaves in the data folder. The fixture fills logs/ before each test, and Contest() points
 * the run at that folder. The tests then compare the returned tally with standings.csv, whose rows
 * StandingsRow looks up by callsign.
 */
#include "robot/committee_contest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "program_shell/command_line.h"
#include "test_support/csv_reader.h"
#include "test_support/files.h"

namespace {

using messages::Id;
using messages::Language;
using test_support::ScratchFolder;

// A robot's data folder whose logs/ holds the logs of the small checked contest.
class CommitteeContestTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(logs_);
    for (const char* log : {"RN3BB.log", "UA1AAA.log", "UR5EE.log"}) {
      test_support::WriteBytes(logs_ / log,
                               test_support::Fixture(std::string("crosscheck/") + log));
    }
  }

  robot::CommitteeContest Contest() const { return {data_.path(), logs_, 8, 5}; }

  // Declared before logs_, whose initializer uses it: members are initialized in the order of
  // their declaration.
  ScratchFolder data_;
  std::filesystem::path logs_ = data_ / "logs";
};

// The standings.csv row of a callsign, by its header's names.
std::map<std::string, std::string> StandingsRow(const std::filesystem::path& results,
                                                const std::string& callsign) {
  std::string csv = test_support::ReadBytes(results / "standings.csv");
  const std::string bom = "\xEF\xBB\xBF";
  // Left in place, the byte order mark would become part of the first column's name.
  if (csv.starts_with(bom)) csv.erase(0, bom.size());
  const std::optional<test_support::CsvTable> table = test_support::ReadCsvStrictly(csv);
  std::map<std::string, std::string> row;
  if (!table || table->empty()) return row;
  for (const auto& record : *table) {
    // The length is compared first, so that each value below has a header name. The callsign
    // stands in the second column.
    if (record.size() != table->front().size() || record[1] != callsign) continue;
    for (std::size_t i = 0; i < record.size(); ++i) row[table->front()[i]] = record[i];
  }
  // Empty when the table could not be read or holds no such callsign.
  return row;
}

TEST_F(CommitteeContestTest, ScoresTheLogsCheckedAgainstEachOtherIntoResults) {
  // An upload's temporary, caught before its rename: no log yet.
  test_support::WriteBytes(logs_ / ".~save.UA1AAA.log.1.AbC123", "START-OF-LOG: 3.0\r\nCALL");

  const contest::ContestTally tally = robot::RunCommitteeContest(Contest(), Language::kRussian);

  // The folder holds four files: the temporary counts neither as scored nor as failed.
  EXPECT_EQ(tally.scored, 3u);
  EXPECT_EQ(tally.failed, 0u);
  const std::filesystem::path results = data_ / "results";
  // UA1AAA loses a busted call (a minute apart), a busted exchange and a line not in log.
  const std::map<std::string, std::string> ua1aaa = StandingsRow(results, "UA1AAA");
  EXPECT_EQ(ua1aaa.at("score before check"), "616");
  EXPECT_EQ(ua1aaa.at("score"), "368");
  EXPECT_EQ(ua1aaa.at("busted call"), "1");
  EXPECT_TRUE(std::filesystem::is_regular_file(results / "crosscheck.csv"));
  EXPECT_NE(test_support::ReadBytes(results / "standings.html").find("lang=\"ru\""),
            std::string::npos);
  EXPECT_EQ(test_support::NamesIn(data_ / "scored-logs"),
            (std::vector<std::string>{"RN3BB.log", "UA1AAA.log", "UR5EE.log"}));
}

TEST_F(CommitteeContestTest, ScoresTheLogsAsTheyStandAtEachRun) {
  robot::RunCommitteeContest(Contest(), Language::kEnglish);
  std::filesystem::remove(logs_ / "UR5EE.log");

  const contest::ContestTally tally = robot::RunCommitteeContest(Contest(), Language::kEnglish);

  EXPECT_EQ(tally.scored, 2u);
  // The first run had written a row for UR5EE, so this shows that the standings were made anew.
  EXPECT_TRUE(StandingsRow(data_ / "results", "UR5EE").empty());
  // An unreadable table would give an empty row as well; RN3BB's row rules that out for the check
  // above.
  EXPECT_FALSE(StandingsRow(data_ / "results", "RN3BB").empty());
}

TEST_F(CommitteeContestTest, NoLogGivesTheContestToolsOwnMessage) {
  std::filesystem::remove_all(logs_);
  // The folder is made again, so the case is an empty folder and not a missing one.
  std::filesystem::create_directories(logs_);
  try {
    robot::RunCommitteeContest(Contest(), Language::kEnglish);
    FAIL() << "an empty logs folder was scored";
  } catch (const program_shell::UsageError& error) {
    // The id is compared and not the text, so the wording may change freely.
    EXPECT_EQ(error.message().id(), Id::kLogFoldersHoldNoFile);
  }
}

}  // namespace
