// The robot's pages in English.
#include "robot/robot_words.h"
#include "text/decimal.h"

namespace robot {
namespace {

// The deadline comes as text already written out and is set into the sentence unchanged.
std::string OpenUntil(std::string_view deadline) {
  return "Logs are accepted until " + std::string(deadline) + ".";
}

// No full stop is added after the reason, so the sentence ends just as `why` does.
std::string NotScoredBecause(std::string_view why) {
  return "The log cannot be scored: " + std::string(why);
}

// Only a count of exactly 1 takes the singular: 0 gives "0 bytes", 1 gives "1 byte". The number is
// written without grouping or a larger unit.
std::string Bytes(std::int64_t count) {
  return text::IntToStr(count) + (count == 1 ? " byte" : " bytes");
}

// `seconds` is the wait that the upload's answer also sends as Retry-After, so page and header
// agree. A wait of 1 ends in "1 second.", 20 in "20 seconds.".
std::string TooManyUploads(std::int64_t per_minute, std::int64_t seconds) {
  return "More than " + text::IntToStr(per_minute) +
         " logs a minute came from your address. Please send again in " + text::IntToStr(seconds) +
         (seconds == 1 ? " second." : " seconds.");
}

// Noun and verb change together: 1 gives "1 callsign has sent a log.", 2 gives "2 callsigns have
// sent a log.". The count is of callsigns, not of submissions, since a callsign that sends again
// still fills one row.
std::string LogsCount(std::int64_t logs) {
  return text::IntToStr(logs) + (logs == 1 ? " callsign has" : " callsigns have") +
         " sent a log. Each row is the latest log of its callsign.";
}

}  // namespace

// constinit makes the build fail unless the table is ready before any code runs, so no start-up
// order can show it half made; the fields that need a number or a reason hold pointers to the
// functions above. Fields must follow the struct's order. `refusals` and `form_problems` are
// looked up by enum value, so a new or moved value needs its text at the same place here and in
// the Russian table. The limits named (32 characters, 4 MiB, 5 MiB) are plain text, so a changed
// limit must be changed here too.
constinit const RobotWords kEnglishRobotWords = {
    .language = "en",
    .default_title = "Log robot",
    .language_switch = "Language:",

    .send_a_log = "Send a log",
    .logs_received = "Logs received",

    .upload_heading = "Send your log",
    .upload_intro =
        "Send your Cabrillo log as a file, or paste its text. You see at once what "
        "was read and the score before the cross-check. A log sent again replaces "
        "the earlier one of the same callsign.",
    .file_label = "Cabrillo log file",
    .text_label = "or the log's text",
    .send_button = "Send",
    .open_until = OpenUntil,
    .deadline_passed = "The deadline has passed: logs are no longer accepted.",

    .received_heading = "Your log is received",
    .what_was_read = "What was read",
    .callsign = "Callsign",
    .categories = "Categories",
    .qso_lines_kept = "QSO lines kept",
    .column_suggested = "Column of the received exchange",
    .no_column = "none can be suggested",
    .unchecked_heading = "QSO lines the cross-check cannot read",
    .unchecked_intro =
        "These lines score, but no other log can confirm them. Mend them and send "
        "the log again before the deadline.",
    .every_line_checkable = "The cross-check can read every QSO line.",
    .line_number = "Line",
    .line_as_logged = "As logged",
    .why = "Why",
    .unchecked_reasons =
        {
            "fewer than five words: frequency, mode, date and time are needed",
            "the words after the time make no sent and received exchange",
            "the date is no real YYYY-MM-DD",
            "the time is no HHMM",
        },
    .score_heading = "Score before the cross-check",
    .score_intro =
        "As the contest tool scores the log before the logs are checked against each "
        "other.",
    .qso_points = "QSO points",
    .zones = "Zones",
    .clubs = "Clubs",
    .total_score = "Score",
    .claimed_score = "Claimed score",
    .no_claim = "not given",
    .not_scored_because = NotScoredBecause,
    .receipt_heading = "Receipt",
    .receipt_intro = "Your log is kept as it was sent. Keep this receipt.",
    .submission_number = "Number",
    .received_at = "Received",
    .size = "Size",
    .bytes = Bytes,
    .sha256 = "SHA-256",

    .refused_heading = "The log is not accepted",
    .refusals =
        {
            "It is no text: a log is a text file.",
            "It is no Cabrillo log: its first line must be START-OF-LOG:.",
            "It has no CALLSIGN: line with a callsign.",
            "Its callsign may hold only Latin letters, digits, \"/\" and \"-\" (at most 32).",
            "It has no QSO: line.",
        },
    .form_problems =
        {
            "Nothing was sent: choose a file or paste the log's text.",
            "The file's name holds \"/\", \"\\\", \":\", \"..\" or a control character.",
            "The log is larger than 4 MiB.",
        },
    .request_too_large = "The request is larger than 5 MiB.",
    .too_many_uploads = TooManyUploads,
    .nothing_kept = "Nothing of it was kept.",
    .not_kept_fault =
        "The log could not be kept on the server's disk. Please send it again "
        "later; if it fails again, tell the committee.",

    .not_found_heading = "No such page",
    .not_found = "This robot has no page at this address.",
    .error_heading = "The request failed",

    .logs_heading = "Logs received",
    .logs_count = LogsCount,
    .no_logs = "No log has been received yet.",
    .latest_at = "Received",
};

}  // namespace robot
