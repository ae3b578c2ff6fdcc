#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "contest/contest_log.h"
#include "contest/standings.h"

// Every text that the standings page and the check reports (page and text) show of their own,
// in one place: what comes from a log or a message is not here. English for now; the words
// the files for programs use (the CSV headers and status words) stay apart, in standings.h
// and cross_check.h, and do not follow the page's language.
namespace contest::page_words {

// The value of the pages' lang attribute.
inline constexpr std::string_view kLanguage = "en";

// The standings page.
inline constexpr std::string_view kStandingsTitle = "Contest standings";
std::string LogCounts(std::int64_t logs, std::int64_t scored, std::int64_t failed);
// "A row on this ground has a score that differs from the claimed score.", its first words on
// the ground meant.
inline constexpr std::string_view kLegendOnGround = "A row on this ground";
inline constexpr std::string_view kLegendRest = " has a score that differs from the claimed score.";
inline constexpr std::string_view kHighestScores = "The highest scores";
inline constexpr std::string_view kNoLogScored = "No log was scored.";
inline constexpr std::string_view kAllLogs = "All logs";
std::string CategoryHeading(std::string_view category);
inline constexpr std::string_view kScoringDetails = "Scoring details of every log";
inline constexpr std::string_view kCheckDetails = "Cross-check details of every log";
// The heading of each column of the standings, in the order of kStandingsColumns.
inline constexpr std::array<std::string_view, kStandingsColumns.size()> kColumnHeadings = {
    "Rank",
    "Callsign",
    "Category",
    "Log file",
    "Folder",
    "QSO lines",
    "QSO points",
    "Zones",
    "Clubs",
    "Score",
    "Claimed score",
    "Difference",
    "Status",
    "Score before check",
    "Not in log",
    "Busted call",
    "Busted exchange",
    "Unique",
    "No log",
    "Unchecked",
};
// The calls the logs worked that sent no log.
inline constexpr std::string_view kMissingLogsHeading = "Stations that sent no log";
// How many calls that at least two logs worked sent no log, and how many of them are shown.
std::string MissingLogsCount(std::int64_t calls, std::int64_t shown);
inline constexpr std::array<std::string_view, 3> kMissingLogColumns = {"Callsign", "Logs", "Lines"};
// The link to missing-logs.csv.
inline constexpr std::string_view kAllMissingLogs = "Every one of them (missing-logs.csv)";
inline constexpr std::string_view kStatusOk = "ok";
inline constexpr std::string_view kStatusRepeatedCallsign = "repeated callsign";

// The committee's rulings, in the order of RulingKind: a line's, and a whole log's as its
// status.
inline constexpr std::array<std::string_view, kRulingKindCount> kRulings = {
    "accept", "remove", "disqualified", "check log"};
// A ruling and the reason the committee gave (UTF-8), where the reason is not empty.
std::string RulingWithReason(RulingKind ruling, std::string_view reason);

// The check report of a station.
std::string CheckTitle(std::string_view callsign);
inline constexpr std::string_view kBackToStandings = "\xE2\x86\x90 All standings";  // "←"
inline constexpr std::string_view kLogFile = "Log file";
inline constexpr std::string_view kClaimedScore = "Claimed score";
inline constexpr std::string_view kNoClaim = "none";
inline constexpr std::string_view kScoreBefore = "Score before the check";
inline constexpr std::string_view kScoreAfter = "Score after the check";
inline constexpr std::string_view kNotScored = "not scored";
std::string NotScored(std::string_view error);
inline constexpr std::string_view kClockOffset = "Clock offset";
// The minutes the check added to every time of the log: "0 minutes", "+60 minutes", "-1 minute".
std::string ClockOffsetMinutes(std::int64_t minutes);
// Each status of a checked line, in the order of CheckStatus.
inline constexpr std::array<std::string_view, kCheckStatusCount> kCheckStatuses = {
    "ok", "not in log", "busted call", "busted exchange", "unique", "no log", "unchecked",
};
inline constexpr std::string_view kLinesByBand = "QSO lines by band";
inline constexpr std::string_view kBand = "band";
inline constexpr std::string_view kBeforeTheCheck = "before the check";
inline constexpr std::string_view kAfterTheCheck = "after the check";
inline constexpr std::string_view kTotal = "total";
inline constexpr std::string_view kLostWithRemovedLines =
    "Zones and clubs that only your removed lines brought";
inline constexpr std::string_view kZones = "zones";
inline constexpr std::string_view kClubs = "clubs";
inline constexpr std::string_view kNoneLost = "none";
inline constexpr std::string_view kLostNotKnown = "not known: the whole log could not be scored";
inline constexpr std::string_view kQuestionedLines = "Your lines that are not ok";
inline constexpr std::string_view kCopiedWrongLines = "Lines of other logs that copied you wrong";
inline constexpr std::string_view kNone = "None.";
inline constexpr std::string_view kLine = "line";
inline constexpr std::string_view kStatus = "status";
inline constexpr std::string_view kOtherLog = "other log";
inline constexpr std::string_view kOtherLine = "other line";
inline constexpr std::string_view kDetail = "detail";
inline constexpr std::string_view kAsLogged = "as logged";
inline constexpr std::string_view kLogFileColumn = "log file";
inline constexpr std::string_view kCallsign = "callsign";
// The check report's rulings: the section, the summary's row of a whole log's ruling, and
// the columns of the lines' rulings.
inline constexpr std::string_view kRulingsHeading = "The committee's rulings";
inline constexpr std::string_view kLogRuling = "Ruling on the log";
inline constexpr std::string_view kRuling = "ruling";
inline constexpr std::string_view kReason = "reason";
// A busted exchange: the exchange this line received, and the one its partner sent.
std::string BustedExchange(std::string_view logged, std::string_view sent);

}  // namespace contest::page_words
