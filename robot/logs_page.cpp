/*
 * Builds the public table of logs from the submissions it is given, one row each and in their
 * order, using the words and frame of the page.
 */
#include "robot/logs_page.h"

#include "contest/page_text.h"
#include "text/decimal.h"

namespace robot {

std::string LogsPage(const PageFrame& frame, const std::vector<Submission>& latest) {
  using contest::BodyCell;
  using contest::HeadingCell;
  using contest::PageText;
  const RobotWords& words = frame.words;
  // An empty list gets a notice page, so the table below has at least one row.
  if (latest.empty()) return NoticePage(frame, words.logs_heading, {words.no_logs});
  // The labels are escaped once here, since each is used in the head row and again in every body
  // cell of its column.
  const std::string callsign = PageText(words.callsign), categories = PageText(words.categories),
                    lines = PageText(words.qso_lines_kept), time = PageText(words.latest_at);
  std::string body = Paragraph(words.logs_count(std::int64_t(latest.size()))) +
                     "<table class=\"reflow logs\">\n<thead><tr>" + HeadingCell(callsign, "") +
                     HeadingCell(categories, "") + HeadingCell(lines, "number") +
                     HeadingCell(time, "") + "</tr></thead>\n<tbody>\n";
  for (const Submission& log : latest) {
    body += "<tr>" + BodyCell(callsign, PageText(log.facts.callsign), "callsign") +
            BodyCell(categories, PageText(log.facts.category), "category") +
            BodyCell(lines, text::IntToStr(log.facts.qso_lines), "number") +
            BodyCell(time, PageText(log.time), "") + "</tr>\n";
  }
  return WholePage(frame, words.logs_heading, body + "</tbody>\n</table>\n");
}

}  // namespace robot
