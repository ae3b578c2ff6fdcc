/*
 * Builds the page that answers an uploaded log. AnswerPage takes the wording from the frame, joins
 * four independently built sections in a fixed order and hands them to WholePage as the body. The
 * reading of the upload feeds the first three sections and the stored submission feeds the last.
 * Each helper only returns a string and closes the tables it opens, so sections can be moved
 * without touching one another.
 */
#include "robot/answer_page.h"

#include "contest/page_text.h"
#include "text/decimal.h"

namespace robot {
namespace {

using contest::PageText;

std::string WhatWasRead(const RobotWords& words, const UploadReading& reading) {
  // The column is optional, so it is read only when set; otherwise the row shows the no_column
  // wording.
  const std::string column = reading.suggested_column ? text::IntToStr(*reading.suggested_column)
                                                      : std::string(words.no_column);
  return "<h2>" + PageText(words.what_was_read) + "</h2>\n<table class=\"reading\">\n" +
         LabelledRow(words.callsign, reading.callsign) +
         LabelledRow(words.categories, reading.category) +
         LabelledRow(words.qso_lines_kept, text::IntToStr(reading.qso_lines)) +
         LabelledRow(words.column_suggested, column) + "</table>\n";
}

std::string UncheckedLines(const RobotWords& words, const UploadReading& reading) {
  std::string part = "<h2>" + PageText(words.unchecked_heading) + "</h2>\n";
  // With nothing to list, the section ends after one sentence and has no table.
  if (reading.unchecked.empty()) return part + Paragraph(words.every_line_checkable);
  part += Paragraph(words.unchecked_intro) + "<table class=\"unchecked\">\n<tr><th>" +
          PageText(words.line_number) + "</th><th>" + PageText(words.line_as_logged) + "</th><th>" +
          PageText(words.why) + "</th></tr>\n";
  for (const UncheckedLine& line : reading.unchecked) {
    part += "<tr><td class=\"number\">" + text::IntToStr(line.line_number) + "</td><td><code>" +
            PageText(line.line) + "</code></td><td>" +
            PageText(words.unchecked_reasons[static_cast<std::size_t>(line.reason)]) +
            "</td></tr>\n";
  }
  return part + "</table>\n";
}

std::string Score(const RobotWords& words, messages::Language language,
                  const UploadReading& reading) {
  std::string part = "<h2>" + PageText(words.score_heading) + "</h2>\n" +
                     Paragraph(words.score_intro) + "<table class=\"score\">\n";
  if (reading.score) {
    part += LabelledRow(words.qso_points, text::IntToStr(reading.score->total_points)) +
            LabelledRow(words.zones, text::IntToStr(reading.score->zones)) +
            LabelledRow(words.clubs, text::IntToStr(reading.score->clubs)) +
            LabelledRow(words.total_score, text::IntToStr(reading.score->total_score));
  } else {
    // A failure words itself in the given language, which is why this function needs the language
    // besides the words. Without a recorded failure the explanation is empty, but the row still
    // appears.
    const std::string why = reading.score_failure ? reading.score_failure->In(language) : "";
    part += LabelledRow(words.total_score, words.not_scored_because(why));
  }
  // The claimed score is shown as text beside either outcome, and an empty one is replaced by the
  // no_claim wording.
  const std::string claimed =
      reading.claimed_score.empty() ? std::string(words.no_claim) : reading.claimed_score;
  return part + LabelledRow(words.claimed_score, claimed) + "</table>\n";
}

std::string Receipt(const RobotWords& words, const Submission& receipt) {
  return "<h2>" + PageText(words.receipt_heading) + "</h2>\n" + Paragraph(words.receipt_intro) +
         "<table class=\"receipt\">\n" +
         LabelledRow(words.submission_number, text::IntToStr(receipt.number)) +
         LabelledRow(words.received_at, receipt.time) +
         LabelledRow(words.size, words.bytes(receipt.size)) + "<tr><th>" + PageText(words.sha256) +
         "</th><td><code class=\"sha256\">" + PageText(receipt.sha256) +
         "</code></td></tr>\n</table>\n";
}

}  // namespace

std::string AnswerPage(const PageFrame& frame, messages::Language language,
                       const UploadReading& reading, const Submission& receipt) {
  const RobotWords& words = frame.words;
  return WholePage(frame, words.received_heading,
                   WhatWasRead(words, reading) + UncheckedLines(words, reading) +
                       Score(words, language, reading) + Receipt(words, receipt));
}

}  // namespace robot
