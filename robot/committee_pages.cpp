/*
 * Builds the HTML of the committee's login form and of its page out of words in one language and a
 * view filled in beforehand. Both public functions choose the words, put the body together as one
 * string and hand it to WholePage with the frame. The committee's page is the contest run's part
 * followed by the table of submissions. Nothing here reads the store or starts a run: the links
 * and forms only name the routes that do.
 */
#include "robot/committee_pages.h"

#include "contest/page_text.h"
#include "robot/committee_words.h"
#include "robot/utc_time.h"
#include "text/decimal.h"

namespace robot {
namespace {

using contest::BodyCell;
using contest::HeadingCell;
using contest::PageText;
using Phase = ContestRunState::Phase;

// Escapes both the address and the label, so callers pass plain text; text escaped beforehand
// would be escaped twice.
std::string Link(std::string_view href, std::string_view text) {
  return "<a href=\"" + PageText(href) + "\">" + PageText(text) + "</a>";
}

std::string RunState(const CommitteeWords& words, messages::Language language,
                     const ContestRunState& run) {
  switch (run.phase) {
    case Phase::kNeverRun:
      return std::string(words.never_run);
    case Phase::kRunning:
      return words.running_since(UtcTimeText(run.started));
    case Phase::kFinished:
      return words.finished_at(UtcTimeText(run.ended), std::int64_t(run.tally.scored),
                               std::int64_t(run.tally.failed));
    case Phase::kFailed:
      // The error is put into words only now, in the language of the page being shown, which may
      // differ from the one the run was started in.
      return words.failed_at(UtcTimeText(run.ended), run.error ? run.error->In(language) : "");
  }
  return "";
}

std::string ContestRun(const CommitteeWords& words, messages::Language language,
                       const CommitteeView& view) {
  std::string part = "<h2>" + PageText(words.run_heading) + "</h2>\n";
  if (view.already_running)
    part += "<p><strong>" + PageText(words.already_running) + "</strong></p>\n";
  part += Paragraph(RunState(words, language, view.run));
  // While a run goes on, the standings of the one before are being replaced.
  if (view.standings_exist && view.run.phase != Phase::kRunning) {
    part += "<p>" + Link("/committee/results/standings.html", words.standings_link) + "</p>\n";
  }
  return part + Paragraph(words.run_intro) +
         "<form method=\"post\" action=\"/committee/run\">\n<p><button type=\"submit\">" +
         PageText(words.run_button) + "</button></p>\n</form>\n";
}

std::string Submissions(const CommitteeWords& words, const std::vector<Submission>& submissions) {
  std::string part = "<h2>" + PageText(words.submissions_heading) + "</h2>\n";
  if (submissions.empty()) return part + Paragraph(words.no_submissions);
  // Each heading is escaped once here and used for the head row and again in every body cell of
  // its column. The size has to equal that of submission_columns, as the loop reads one word for
  // each slot.
  std::array<std::string, 10> headings;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    headings[i] = PageText(words.submission_columns[i]);
  }
  // Digits and a minus sign need no escaping, so numbers skip the PageText that text_cell applies.
  const auto number_cell = [&](std::size_t column, std::int64_t value) {
    return BodyCell(headings[column], text::IntToStr(value), "number");
  };
  const auto text_cell = [&](std::size_t column, std::string_view value, std::string_view css) {
    return BodyCell(headings[column], PageText(value), css);
  };
  part += Paragraph(words.submissions_count(std::int64_t(submissions.size()))) +
          "<table class=\"reflow submissions\">\n<thead><tr>";
  for (const std::string& heading : headings) part += HeadingCell(heading, "");
  part += "</tr></thead>\n<tbody>\n";
  for (const Submission& submission : submissions) {
    const SubmissionFacts& facts = submission.facts;
    // Presence is tested, not the value: a score of 0 shows as 0, and only a missing one gives the
    // words for not scored.
    const std::string score =
        facts.score ? text::IntToStr(*facts.score) : std::string(words.not_scored);
    // Submission 12 links to /committee/submissions/12, the form that ServeSubmission's route
    // matches.
    const std::string download =
        Link("/committee/submissions/" + text::IntToStr(submission.number), words.download);
    // The download cell bypasses text_cell because Link has already made markup, whose tags would
    // otherwise be escaped.
    part += "<tr>" + number_cell(0, submission.number) + text_cell(1, submission.time, "") +
            text_cell(2, facts.callsign, "callsign") + text_cell(3, facts.category, "category") +
            number_cell(4, submission.size) + text_cell(5, submission.sha256, "digest") +
            number_cell(6, facts.qso_lines) + text_cell(7, score, "number") +
            text_cell(8, facts.address, "") + BodyCell(headings[9], download, "") + "</tr>\n";
  }
  return part + "</tbody>\n</table>\n";
}

}  // namespace

std::string CommitteeLoginPage(const PageFrame& frame, messages::Language language, bool refused) {
  const CommitteeWords& words = CommitteeWordsIn(language);
  std::string body;
  if (refused) body += "<p><strong>" + PageText(words.wrong_token) + "</strong></p>\n";
  // LogIn depends on this form: the action is its route, and the field's name, token, is the
  // parameter it reads.
  body += Paragraph(words.login_intro) +
          "<form method=\"post\" action=\"/committee/login\">\n"
          "<p><label for=\"token\">" +
          PageText(words.token_label) +
          "</label> <input type=\"password\" id=\"token\" name=\"token\" "
          "autocomplete=\"current-password\"/> <button type=\"submit\">" +
          PageText(words.login_button) + "</button></p>\n</form>\n";
  return WholePage(frame, words.login_heading, body);
}

std::string CommitteePage(const PageFrame& frame, messages::Language language,
                          const CommitteeView& view) {
  const CommitteeWords& words = CommitteeWordsIn(language);
  return WholePage(frame, words.committee_heading,
                   ContestRun(words, language, view) + Submissions(words, view.submissions));
}

}  // namespace robot
