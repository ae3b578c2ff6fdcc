/*
 * Command lines go in as lists of words, and the tests compare the fields of the ContestArguments
 * that come back or expect a UsageError. Parsed is the way in for command lines that should
 * succeed and fixes the core count, so the default job count does not depend on the machine. The
 * last test calls the parser directly with wrong command lines, most of them built from a valid
 * start. Limits are tried from both sides: 0 and 1440 minutes pass in one test, -1 and 1441 fail
 * in another.
 */
#include "contest/contest_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "program_shell/command_line.h"

namespace contest {
namespace {

using Arguments = std::vector<std::string>;

ContestArguments Parsed(const Arguments& arguments, unsigned cores = 2) {
  return ParseContestArguments(arguments, cores);
}

TEST(ContestArguments, TakesTheAnswersTheOptionsAndEveryLog) {
  // A value may begin with a dash: "-5" after --zone is the zone, not an option. After "--" every
  // word is a log, which is how "--odd.log" gets through. Options and logs may mix, and --jobs 3
  // wins over the 2 cores.
  const ContestArguments given =
      Parsed({"--column", "11", "logs", "--zone", "-5", "--jobs", "3", "--encoding", "utf-8",
              "--out", "results", "--", "--odd.log"});
  EXPECT_EQ(given.column, "11");
  EXPECT_EQ(std::get<std::string>(given.own_zone), "-5");
  EXPECT_EQ(given.jobs, 3u);
  EXPECT_EQ(given.encoding, text::Encoding::kUtf8);
  EXPECT_EQ(given.out, "results");
  EXPECT_EQ(given.logs, (std::vector<std::filesystem::path>{"logs", "--odd.log"}));
  EXPECT_EQ(given.cross_check_minutes, std::nullopt);
  EXPECT_FALSE(given.clock_fit);
  EXPECT_EQ(given.rulings, std::nullopt);
}

TEST(ContestArguments, RulingsWithTheCrossCheck) {
  // --rulings stands before --cross-check here, so the need for the check can only be judged once
  // the whole line is read.
  const ContestArguments given = Parsed({"--column", "3", "--zone", "1", "--rulings",
                                         "committee.csv", "--cross-check", "--out", "o", "a.log"});
  EXPECT_EQ(given.rulings, std::filesystem::path("committee.csv"));
}

TEST(ContestArguments, CrossCheckWithItsWindowOrTheDefaultAndTheClockFit) {
  const Arguments good = {"--column", "3", "--zone", "1", "--out", "o", "a.log"};
  // Without --minutes the window is 5. The additions follow a.log, so options are still read after
  // a log, and in either order among themselves.
  const struct {
    Arguments more;
    int minutes;
    bool clock_fit;
  } cases[] = {
      {{"--cross-check"}, 5, false},
      {{"--minutes", "0", "--cross-check"}, 0, false},
      {{"--cross-check", "--minutes", "1440"}, 1440, false},
      {{"--clock-fit", "--cross-check"}, 5, true},
      {{"--cross-check", "--minutes", "3", "--clock-fit"}, 3, true},
  };
  for (const auto& c : cases) {
    Arguments arguments = good;
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    const ContestArguments given = Parsed(arguments);
    EXPECT_EQ(given.cross_check_minutes, c.minutes);
    EXPECT_EQ(given.clock_fit, c.clock_fit);
  }
}

TEST(ContestArguments, AutoColumnZoneColumnAndTheCoresByDefault) {
  const ContestArguments given =
      Parsed({"--column", "auto", "--zone-column", "8", "--out", "o", "a.log"}, 4);
  EXPECT_EQ(given.column, std::nullopt);
  // std::get throws when the variant holds the other alternative, so this also proves that
  // --zone-column was not stored as a zone.
  EXPECT_EQ(std::get<OwnZoneColumn>(given.own_zone).column, 8);
  EXPECT_EQ(given.jobs, 4u);
  EXPECT_EQ(given.encoding, std::nullopt);
  // A machine that cannot tell its cores still runs one job.
  EXPECT_EQ(Parsed({"--column", "3", "--zone", "1", "--out", "o", "a.log"}, 0).jobs, 1u);
}

TEST(ContestArguments, RefusesWrongCommandLines) {
  // Valid but for the missing log, so it serves as the "no log" case itself, and the other cases
  // that extend it bring their own a.log.
  const Arguments good = {"--column", "3", "--zone", "1", "--out", "o"};
  const auto with = [&](Arguments more) {
    Arguments arguments = good;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  // Each case has one fault, so a refusal can't come from another one. Numbers must be whole
  // words: "3 ", "2x" and "5m" fail, and so does an empty zone.
  const struct {
    const char* name;
    Arguments arguments;
  } cases[] = {
      {"no log", good},
      {"no column", {"--zone", "1", "--out", "o", "a.log"}},
      {"column not a number", {"--column", "3 ", "--zone", "1", "--out", "o", "a.log"}},
      {"no zone", {"--column", "3", "--out", "o", "a.log"}},
      {"zone not a number", {"--column", "3", "--zone", "", "--out", "o", "a.log"}},
      {"zone and zone column", with({"--zone-column", "8", "a.log"})},
      {"zone column not a number", {"--column", "3", "--zone-column", "x", "--out", "o", "a"}},
      {"no out", {"--column", "3", "--zone", "1", "a.log"}},
      {"jobs 0", with({"--jobs", "0", "a.log"})},
      {"jobs past the most", with({"--jobs", "257", "a.log"})},
      {"jobs not a number", with({"--jobs", "2x", "a.log"})},
      {"unknown encoding", with({"--encoding", "latin-1", "a.log"})},
      {"unknown option", with({"--call", "Q", "a.log"})},
      {"option twice", with({"--out", "p", "a.log"})},
      {"cross-check twice", with({"--cross-check", "--cross-check", "a.log"})},
      {"minutes without cross-check", with({"--minutes", "5", "a.log"})},
      {"minutes past the most", with({"--cross-check", "--minutes", "1441", "a.log"})},
      {"minutes below 0", with({"--cross-check", "--minutes", "-1", "a.log"})},
      {"minutes not a number", with({"--cross-check", "--minutes", "5m", "a.log"})},
      {"clock fit without cross-check", with({"--clock-fit", "a.log"})},
      {"clock fit twice", with({"--cross-check", "--clock-fit", "--clock-fit", "a.log"})},
      {"rulings without cross-check", with({"--rulings", "r.csv", "a.log"})},
      {"rulings without a file", with({"--cross-check", "a.log", "--rulings"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that throws nothing or another type fails under its name, and the loop goes on to the
    // next.
    EXPECT_THROW(ParseContestArguments(c.arguments, 2), program_shell::UsageError);
  }
}

}  // namespace
}  // namespace contest
