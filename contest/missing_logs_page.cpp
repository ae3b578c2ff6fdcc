/*
 * Writes the section as an HTML fragment that the caller places in a page. Words and callsigns go
 * through PageText before they enter the markup, because HeadingCell and BodyCell insert what they
 * are given as it is.
 */
#include "contest/missing_logs_page.h"

#include <algorithm>
#include <cstdint>

#include "contest/page_text.h"
#include "contest/standings_folder.h"
#include "text/decimal.h"

namespace contest {
namespace {

// As many as a committee reads at a glance; the file holds the rest.
constexpr std::size_t kRowsShown = 20;

std::string Table(std::span<const MissingLog> shown, const PageWords& words) {
  // Escaped once and used twice: in the heading cell and as the data-label of each cell below it,
  // which the narrow layout shows when it hides the table's head.
  const std::string callsign = PageText(words.missing_log_columns[0]);
  const std::string logs = PageText(words.missing_log_columns[1]);
  const std::string lines = PageText(words.missing_log_columns[2]);
  std::string table = "<table class=\"reflow\">\n<thead><tr>" + HeadingCell(callsign, "") +
                      HeadingCell(logs, "number") + HeadingCell(lines, "number") +
                      "</tr></thead>\n<tbody>\n";
  for (const MissingLog& missing : shown) {
    table += "<tr>" + BodyCell(callsign, PageText(ShownCallsign(missing.call)), "callsign") +
             BodyCell(logs, text::IntToStr(std::int64_t(missing.logs)), "number") +
             BodyCell(lines, text::IntToStr(std::int64_t(missing.lines)), "number") + "</tr>\n";
  }
  return table + "</tbody>\n</table>\n";
}

}  // namespace

std::string MissingLogsSection(std::span<const MissingLog> missing_logs, const PageWords& words) {
  // first() must not be asked for more than the span holds, hence the smaller of the two: 7 calls
  // show 7, 35 show 20.
  const std::span<const MissingLog> shown =
      missing_logs.first(std::min(missing_logs.size(), kRowsShown));
  std::string section = "<h2>" + PageText(words.missing_logs_heading) + "</h2>\n<p>" +
                        PageText(words.missing_logs_count(std::int64_t(missing_logs.size()),
                                                          std::int64_t(shown.size()))) +
                        "</p>\n";
  // With no missing logs only the table is left out; the count and the link remain.
  if (!shown.empty()) section += Table(shown, words);
  return section + "<p><a href=\"" + PageText(kMissingLogsCsvName) + "\">" +
         PageText(words.all_missing_logs) + "</a></p>\n";
}

}  // namespace contest
