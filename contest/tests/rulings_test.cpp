/*
 * Feeds ruling CSV text to RulingsOf and checks what comes back: the rulings of the logs, or the
 * place and English message of the RulingsError it throws. Read supplies the file name and the two
 * fixed participants to most tests, and FailureOf runs Read and flattens an error into one string
 * to compare. A result has one entry per participant, so index 0 is RA3ABC and index 1 is UA9XYZ.
 * Within an entry, line rulings are keyed by the place among the log's QSO lines, counted from 0,
 * and not by the line number written in the CSV.
 */
#include "contest/rulings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/check_participants.h"
#include "test_support/files.h"

namespace contest {
namespace {

// Two logs that take part: RA3ABC with QSO lines 4, 5 and 6 of its file, UA9XYZ with 3 and 7.
const std::vector<Participant> kParticipants = {
    {"logs/RA3ABC.log", "RA3ABC", QsoLineNumbering({4, 5, 6})},
    {"logs/UA9XYZ.log", "UA9XYZ", QsoLineNumbering({3, 7})},
};

constexpr std::string_view kHeader = "callsign,line,ruling,reason\r\n";

// Lets a RulingsError pass through to the caller, so a test of good input fails on an unexpected
// one.
std::vector<LogRulings> Read(std::string_view csv) {
  return RulingsOf(csv, "rulings.csv", kParticipants);
}

// "FILE:N: MESSAGE" as qsotally-contest prints it, in English.
std::string FailureOf(std::string_view csv) {
  try {
    // The rulings are dropped, since only the exception matters here.
    Read(csv);
  } catch (const RulingsError& error) {
    // place() already joins the file name and the line, as in "rulings.csv:3". The message is held
    // apart from its language until In picks one.
    return error.place() + ": " + error.message().In(messages::Language::kEnglish);
  }
  // Equals none of the expected failures, so input that is wrongly accepted fails its case instead
  // of passing unnoticed.
  return "no failure";
}

TEST(Rulings, StopsAtTheFirstLineThatBreaksARule) {
  const struct {
    const char* name;
    // Most cases build this by joining, so it owns its text. A bad line field is quoted back as
    // written: " 7" keeps its space, which gives the two spaces in "line  7". An unquoted "dupe,
    // twice" splits at its comma and makes the row five fields long.
    std::string csv;
    const char* failure;
  } cases[] = {
      {"an empty file", "",
       "rulings.csv:1: the first line must be the header "
       "callsign,line,ruling,reason"},
      {"another header", "callsign,line,ruling\r\n",
       "rulings.csv:1: the first line must be the header callsign,line,ruling,reason"},
      {"a header in capitals", "CALLSIGN,LINE,RULING,REASON\r\n",
       "rulings.csv:1: the first line must be the header callsign,line,ruling,reason"},
      {"no log of that callsign", std::string(kHeader) + "RA3ABC,4,remove,\r\nRN3BB,4,remove,x\r\n",
       "rulings.csv:3: no log that takes part in the check has the callsign RN3BB"},
      {"a callsign the code page cannot hold",
       std::string(kHeader) + "RA3AB\xE2\x82\xAC,,disqualify,\r\n",
       "rulings.csv:2: no log that takes part in the check has the callsign RA3AB\xE2\x82\xAC"},
      {"a line that is no QSO line", std::string(kHeader) + "UA9XYZ,4,remove,\r\n",
       "rulings.csv:2: line 4 is no QSO line of the log of UA9XYZ"},
      {"a line past the log", std::string(kHeader) + "UA9XYZ,8,accept,\r\n",
       "rulings.csv:2: line 8 is no QSO line of the log of UA9XYZ"},
      {"a line that is no number", std::string(kHeader) + "UA9XYZ, 7,accept,\r\n",
       "rulings.csv:2: line  7 is no QSO line of the log of UA9XYZ"},
      {"a signed line", std::string(kHeader) + "UA9XYZ,+7,accept,\r\n",
       "rulings.csv:2: line +7 is no QSO line of the log of UA9XYZ"},
      {"an unknown ruling", std::string(kHeader) + "RA3ABC,5,delete,typo\r\n",
       "rulings.csv:2: unknown ruling delete; the rulings are accept, remove, disqualify and "
       "check log"},
      {"a line with a whole-log ruling", std::string(kHeader) + "RA3ABC,5,disqualify,\r\n",
       "rulings.csv:2: disqualify is a ruling on a whole log: leave its line empty"},
      {"a line with check log", std::string(kHeader) + "RA3ABC,5,check log,\r\n",
       "rulings.csv:2: check log is a ruling on a whole log: leave its line empty"},
      {"no line with a line ruling", std::string(kHeader) + "RA3ABC,,accept,\r\n",
       "rulings.csv:2: accept is a ruling on one line: give its line"},
      {"too few fields", std::string(kHeader) + "RA3ABC,5,remove\r\n",
       "rulings.csv:2: a ruling has 4 fields, callsign,line,ruling,reason; this one has 3"},
      {"a comma in an unquoted reason", std::string(kHeader) + "RA3ABC,5,remove,dupe, twice\r\n",
       "rulings.csv:2: a ruling has 4 fields, callsign,line,ruling,reason; this one has 5"},
      {"bytes that are not UTF-8",
       std::string(kHeader) + "RA3ABC,5,remove,ok\nRA3ABC,6,remove,\xC0\xAF\n",
       "rulings.csv:3: the text is not UTF-8"},
      {"a quoted field never closed",
       std::string(kHeader) + "RA3ABC,5,remove,ok\r\nRA3ABC,6,remove,\"dupe\r\n\r\n",
       "rulings.csv:3: a quoted field is never closed"},
      {"a quotation mark inside a field", std::string(kHeader) + "RA3ABC,5,remove,said \"QRZ\"\r\n",
       "rulings.csv:2: a quotation mark within a field: quote the whole field and double the mark"},
      {"text after a closing quotation mark",
       std::string(kHeader) + "RA3ABC,5,remove,\"dupe\"x\r\n",
       "rulings.csv:2: a quotation mark within a field: quote the whole field and double the mark"},
      {"a row after a reason on two lines",
       std::string(kHeader) + "RA3ABC,5,remove,\"two\r\nlines\"\r\nXX1X,4,remove,\r\n",
       "rulings.csv:4: no log that takes part in the check has the callsign XX1X"},
      {"a byte order mark not at the start",
       std::string(kHeader) + "\xEF\xBB\xBFRA3ABC,5,remove,\r\n",
       "rulings.csv:2: no log that takes part in the check has the callsign \xEF\xBB\xBFRA3ABC"},
  };
  for (const auto& c : cases) {
    // Adds the name of the case to a failure, which the shared assertion below would otherwise not
    // tell apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.csv), c.failure);
  }
}

TEST(Rulings, GivesEachLogItsRulingsByItsQsoLines) {
  const std::vector<LogRulings> rulings =
      Read(std::string(kHeader) +
           "ra3abc,6,remove,duplicate contact\r\n"
           "UA9XYZ,,check log,\r\n"
           "RA3ABC,4,ACCEPT,\"heard on the recording, \"\"UA9XYZ\"\" clearly\"\r\n");
  // Stops the test here if the size is wrong, because the indexing below would then read past the
  // end.
  ASSERT_EQ(rulings.size(), 2u);
  EXPECT_EQ(rulings[0],
            (LogRulings{std::nullopt,
                        {{0, {RulingKind::kAccept, "heard on the recording, \"UA9XYZ\" clearly"}},
                         {2, {RulingKind::kRemove, "duplicate contact"}}}}));
  // A row with an empty line field fills the ruling on the whole log and leaves the map of lines
  // empty.
  EXPECT_EQ(rulings[1], (LogRulings{Ruling{RulingKind::kCheckLog, ""}, {}}));
}

TEST(Rulings, ALaterRowForTheSameLineOrLogReplacesAnEarlierOne) {
  const std::vector<LogRulings> rulings = Read(std::string(kHeader) +
                                               "RA3ABC,5,remove,first\r\n"
                                               "UA9XYZ,,disqualify,first\r\n"
                                               "RA3ABC,5,accept,second\r\n"
                                               "ua9xyz,,check log,second\r\n");
  EXPECT_EQ(rulings[0].lines,
            (std::map<std::uint32_t, Ruling>{{1, {RulingKind::kAccept, "second"}}}));
  EXPECT_EQ(rulings[1].whole_log, (Ruling{RulingKind::kCheckLog, "second"}));
}

TEST(Rulings, ReadsTheFileWithOrWithoutAByteOrderMarkAndWithEitherLineBreak) {
  const std::vector<LogRulings> expected = {
      {std::nullopt, {{1, {RulingKind::kRemove, "dupe"}}}},
      {Ruling{RulingKind::kDisqualify, "Юрий: \"no\"\nlog"}, {}}};
  // Has no final line break, and the break inside the quoted reason is a bare LF. That break
  // belongs to the reason and not to the row, so it stays LF in all three inputs and one expected
  // value serves them all.
  const std::string rows = "RA3ABC,5,remove,dupe\r\nUA9XYZ,,disqualify,\"Юрий: \"\"no\"\"\nlog\"";
  EXPECT_EQ(Read(std::string(kHeader) + rows), expected);
  EXPECT_EQ(Read("\xEF\xBB\xBF" + std::string(kHeader) + rows + "\r\n"), expected);
  EXPECT_EQ(Read("callsign,line,ruling,reason\nRA3ABC,5,remove,dupe\nUA9XYZ,,disqualify,\"Юрий: "
                 "\"\"no\"\"\nlog\"\n"),
            expected);
}

// An empty line and a row of bare commas are passed over before the rules on fields and callsigns
// apply. The row between them still counts, and a participant with no rows keeps an empty entry.
TEST(Rulings, SkipsRowsWithNothingInThem) {
  EXPECT_EQ(Read(std::string(kHeader) + "\r\n,,,\r\nRA3ABC,5,remove,\r\n\r\n"),
            (std::vector<LogRulings>{{std::nullopt, {{1, {RulingKind::kRemove, ""}}}}, {}}));
  // A header alone rules on nothing.
  EXPECT_EQ(Read(kHeader), std::vector<LogRulings>(2));
}

TEST(Rulings, ACallsignInCyrillicNamesItsLogWithoutAsciiCase) {
  // "RЖ3abc" with a Cyrillic capital Zhe: only ASCII letters are folded, as the check folds.
  const std::vector<Participant> participants = {{"r.log",
                                                  "R\xC6"
                                                  "3abc",
                                                  QsoLineNumbering({1})}};
  // The participant's callsign is in Windows-1251 bytes and the CSV is in UTF-8, so the two match
  // only after conversion. They differ here in the case of ASCII letters alone.
  EXPECT_EQ(RulingsOf(std::string(kHeader) + "rЖ3ABC,1,accept,\r\n", "r.csv", participants)[0]
                .lines.size(),
            1u);
  // The small Cyrillic letter is not folded to the capital one, so this callsign names no
  // participant.
  EXPECT_THROW(RulingsOf(std::string(kHeader) + "rж3ABC,1,accept,\r\n", "r.csv", participants),
               RulingsError);
}

TEST(Rulings, AFileThatCannotBeOpenedIsNamedWithoutALine) {
  test_support::ScratchFolder scratch;
  try {
    // The folder exists and the file does not, so the failure comes from opening the file and not
    // from its content.
    ReadRulings(scratch / "absent.csv", kParticipants);
    FAIL() << "no failure";
  } catch (const RulingsError& error) {
    // Compares the whole place, so a line number added after the path would fail the test.
    EXPECT_EQ(error.place(), platform::PathToUtf8(scratch / "absent.csv"));
    EXPECT_EQ(error.message().In(messages::Language::kEnglish), "cannot open the file");
  }
}

// The colon appears only when there is a reason. The ruling written "disqualify" in the CSV is
// shown as "disqualified", while the others keep their words.
TEST(Rulings, WritesARulingWithItsReason) {
  EXPECT_EQ(RulingText({RulingKind::kRemove, "duplicate contact"}), "remove: duplicate contact");
  EXPECT_EQ(RulingText({RulingKind::kAccept, ""}), "accept");
  EXPECT_EQ(RulingText({RulingKind::kDisqualify, "no log"}), "disqualified: no log");
  EXPECT_EQ(RulingText({RulingKind::kCheckLog, ""}), "check log");
}

}  // namespace
}  // namespace contest
