/*
 * Renders a ReportTable as plain text or as page markup. The text form first measures every column
 * and then pads to those widths, leaving cells unescaped. The two page forms escape their cells
 * with PageText before they join them to the markup.
 */
#include "contest/report_tables.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "contest/page_text.h"

namespace contest {
namespace {

// Counts every byte that does not continue a UTF-8 character, so "Ж", two bytes long, counts as 1
// and Cyrillic columns line up.
std::size_t Characters(std::string_view utf8) {
  return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string AlignedText(const ReportTable& table) {
  std::vector<std::size_t> widths;
  for (const auto& row : table) {
    // Rows may differ in length: the list of widths only grows, and a new column starts at 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], Characters(row[i]));
    }
  }
  // Written straight into the text: a station's report may hold thousands of rows.
  std::string text;
  for (const auto& row : table) {
    text += ' ';
    for (std::size_t i = 0; i < row.size(); ++i) {
      text += ' ';
      text += row[i];
      // One blank of the gap is added here and the other before the next cell: "12" in a column 4
      // wide gets 3 blanks here.
      if (i + 1 < row.size()) text.append(widths[i] - Characters(row[i]) + 1, ' ');
    }
    // The line before ends with its line break, so a row of blanks alone leaves an empty line.
    const std::size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    text += '\n';
  }
  return text;
}

std::string PageTable(const ReportTable& table) {
  std::vector<std::string> headings;
  std::string page = "<table class=\"reflow\">\n<thead><tr>";
  // The table must have its heading row, even when no rows follow it.
  for (const std::string& cell : table.front()) {
    headings.push_back(PageText(cell));
    page += HeadingCell(headings.back(), "");
  }
  page += "</tr></thead>\n<tbody>\n";
  for (std::size_t row = 1; row < table.size(); ++row) {
    page += "<tr>";
    for (std::size_t i = 0; i < table[row].size(); ++i) {
      // The heading was escaped above and must not be escaped again. A row may not have more cells
      // than the heading row, since `headings` is indexed unchecked.
      page += BodyCell(headings[i], PageText(table[row][i]), "");
    }
    page += "</tr>\n";
  }
  return page + "</tbody>\n</table>\n";
}

std::string FactsPageTable(const ReportTable& facts) {
  std::string page = "<table>\n<tbody>\n";
  for (const auto& row : facts) {
    // Each row must hold at least two cells; further ones are not shown.
    page += "<tr><th>" + PageText(row[0]) + "</th><td>" + PageText(row[1]) + "</td></tr>\n";
  }
  return page + "</tbody>\n</table>\n";
}

}  // namespace contest
