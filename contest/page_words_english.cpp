// The pages' and reports' words in English.
#include "contest/page_words.h"
#include "text/decimal.h"

namespace contest {
namespace {

// The counts follow their labels, so no noun has to change between one and many: 12, 11 and 1 give
// "Logs: 12, scored: 11, failed: 1."
std::string LogCounts(std::int64_t logs, std::int64_t scored, std::int64_t failed) {
  return "Logs: " + text::IntToStr(logs) + ", scored: " + text::IntToStr(scored) +
         ", failed: " + text::IntToStr(failed) + ".";
}

// The explicit std::string is needed because a string literal and a string_view cannot be joined
// with +. `category` goes in as it is, without escaping.
std::string CategoryHeading(std::string_view category) {
  return "Category " + std::string(category);
}

std::string MissingLogsCount(std::int64_t calls, std::int64_t shown) {
  // `shown` plays no part here; without this case the text would say that 0 calls sent no log.
  if (calls == 0) return "Every call that two or more logs worked sent a log.";
  const std::string worked = text::IntToStr(calls) + (calls == 1 ? " call" : " calls") +
                             " that two or more logs worked sent no log";
  // The whole set is shown, so the sentence is complete: 1 and 1 give "1 call that two or more
  // logs worked sent no log."
  if (shown == calls) return worked + ".";
  // The colon leads into the list: 40 calls with 25 shown end in "sent no log; the 25 that the
  // most logs worked:".
  return worked + "; the " + text::IntToStr(shown) + " that the most logs worked:";
}

std::string CheckTitle(std::string_view callsign) {
  return "Cross-check of " + std::string(callsign);
}

std::string NotScoredBecause(std::string_view error) { return "not scored: " + std::string(error); }

std::string ClockOffsetMinutes(std::int64_t minutes) {
  // An offset of -1 is singular as well, while 0 takes the plural.
  const std::string unit = minutes == 1 || minutes == -1 ? " minute" : " minutes";
  // Only the plus is added here, since a negative number brings its own minus: 3 gives "+3
  // minutes" and 0 gives "0 minutes".
  return (minutes > 0 ? "+" : "") + text::IntToStr(minutes) + unit;
}

std::string BustedExchange(std::string_view logged, std::string_view sent) {
  return "logged " + std::string(logged) + ", sent " + std::string(sent);
}

}  // namespace

// The initialisers must keep the order of the fields in PageWords. Inside the arrays, position
// alone ties a word to its column, ruling or status: a list that is too long does not compile, but
// one that is too short leaves empty words at its end. `legend_rest` begins with a space because
// it continues `legend_on_ground`. The space after \x90 also ends the hex escape, which would
// otherwise take in the A of "All".
constinit const PageWords kEnglishPageWords = {
    .language = "en",

    .standings_title = "Contest standings",
    .log_counts = LogCounts,
    .legend_on_ground = "A row on this ground",
    .legend_rest = " has a score that differs from the claimed score.",
    .highest_scores = "The highest scores",
    .no_log_scored = "No log was scored.",
    .all_logs = "All logs",
    .category_heading = CategoryHeading,
    .scoring_details = "Scoring details of every log",
    .check_details = "Cross-check details of every log",
    .column_headings =
        {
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
        },
    .missing_logs_heading = "Stations that sent no log",
    .missing_logs_count = MissingLogsCount,
    .missing_log_columns = {"Callsign", "Logs", "Lines"},
    .all_missing_logs = "Every one of them (missing-logs.csv)",
    .status_ok = "ok",
    .status_repeated_callsign = "repeated callsign",

    .rulings = {"accept", "remove", "disqualified", "check log"},

    .check_title = CheckTitle,
    .back_to_standings = "\xE2\x86\x90 All standings",  // "←"
    .log_file = "Log file",
    .claimed_score = "Claimed score",
    .no_claim = "none",
    .score_before = "Score before the check",
    .score_after = "Score after the check",
    .not_scored = "not scored",
    .not_scored_because = NotScoredBecause,
    .clock_offset = "Clock offset",
    .clock_offset_minutes = ClockOffsetMinutes,
    .check_statuses = {"ok", "not in log", "busted call", "busted exchange", "unique", "no log",
                       "unchecked"},
    .lines_by_band = "QSO lines by band",
    .band = "band",
    .before_the_check = "before the check",
    .after_the_check = "after the check",
    .total = "total",
    .lost_with_removed_lines = "Zones and clubs that only your removed lines brought",
    .zones = "zones",
    .clubs = "clubs",
    .none_lost = "none",
    .lost_not_known = "not known: the whole log could not be scored",
    .questioned_lines = "Your lines that are not ok",
    .copied_wrong_lines = "Lines of other logs that copied you wrong",
    .none = "None.",
    .line = "line",
    .status = "status",
    .other_log = "other log",
    .other_line = "other line",
    .detail = "detail",
    .as_logged = "as logged",
    .log_file_column = "log file",
    .callsign = "callsign",
    .rulings_heading = "The committee's rulings",
    .log_ruling = "Ruling on the log",
    .ruling = "ruling",
    .reason = "reason",
    .busted_exchange = BustedExchange,
};

}  // namespace contest
