// The committee's pages in English.
#include "robot/committee_words.h"
#include "text/decimal.h"

namespace robot {
namespace {

// The time arrives as finished text and is set in as it stands. The unnamed namespace lets the
// Russian words define functions of the same names.
std::string RunningSince(std::string_view started) {
  return "The contest is being scored, since " + std::string(started) + ".";
}

// Only the scored count has a noun to agree with: 1 and 0 give "1 log scored, 0 failed.", 2 and 1
// give "2 logs scored, 1 failed."
std::string FinishedAt(std::string_view ended, std::int64_t scored, std::int64_t failed) {
  return "The last run finished at " + std::string(ended) + ": " + text::IntToStr(scored) +
         (scored == 1 ? " log" : " logs") + " scored, " + text::IntToStr(failed) + " failed.";
}

// No full stop is added after the error, whose text ends the sentence as it comes.
std::string FailedAt(std::string_view ended, std::string_view error) {
  return "The last run failed at " + std::string(ended) + ": " + std::string(error);
}

// One gives "1 submission", any other count the plural. The page does not ask for a count of zero,
// as it shows no_submissions instead.
std::string SubmissionsCount(std::int64_t submissions) {
  return text::IntToStr(submissions) + (submissions == 1 ? " submission" : " submissions") +
         " received, every one kept.";
}

}  // namespace

// Designated initializers must keep the order in which CommitteeWords declares its fields. The
// columns are matched by position alone: the page puts the score under index 7 and the download
// under index 9, so moving a heading here would mislabel its cells.
constinit const CommitteeWords kEnglishCommitteeWords = {
    .login_heading = "The committee's page",
    .login_intro =
        "This page is the contest committee's. Enter the token kept in the file "
        "committee-token of the robot's data folder.",
    .token_label = "Token",
    .login_button = "Open",
    .wrong_token =
        "That is not the committee's token. Compare it with the file committee-token "
        "of the robot's data folder and enter it again.",

    .committee_heading = "The committee's page",
    .run_heading = "Scoring the contest",
    .run_intro =
        "Scores the latest log of each callsign, the logs checked against each other, into "
        "the folder results of the robot's data folder, replacing the run before.",
    .run_button = "Score the contest now",
    .never_run = "The contest has not been scored since the robot started.",
    .running_since = RunningSince,
    .finished_at = FinishedAt,
    .failed_at = FailedAt,
    .already_running = "A run is already under way: no second one was started.",
    .standings_link = "The standings",

    .submissions_heading = "Every submission",
    .submissions_count = SubmissionsCount,
    .no_submissions = "No log has been received yet.",
    .submission_columns = {"No.", "Received (UTC)", "Callsign", "Categories", "Bytes", "SHA-256",
                           "QSO lines", "Score", "From address", "Log"},
    .download = "download",
    .not_scored = "not scored",
};

}  // namespace robot
