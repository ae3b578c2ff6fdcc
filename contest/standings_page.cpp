#include "contest/standings_page.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <span>

#include "contest/page_text.h"
#include "contest/standings.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

constexpr std::size_t kChartBars = 20;
constexpr int kChartWidth = 760;
constexpr int kLabelWidth = 170;  // the callsigns, right-aligned before the bars
constexpr int kBarSpace = 500;    // the highest score's bar; its number follows
constexpr int kBarPitch = 24;
constexpr int kBarHeight = 17;
constexpr std::size_t kLongestLabel = 18;  // characters of a callsign under its bar

std::string RowClass(const ContestLog& log) {
  if (!log.scored) return " class=\"failed\"";
  return ScoreDiffersFromClaim(log) ? " class=\"differs\"" : "";
}

std::string CellClass(const StandingsColumn& column) {
  if (column.name == "difference") return " class=\"number difference\"";
  if (column.name == "status") return " class=\"status\"";  // may wrap: it can be long
  return column.number ? " class=\"number\"" : "";
}

// A native path inside DIR as the address of a link: every byte but the unreserved ones and
// the folder separator percent-encoded, so that any folder name leads to its page.
std::string LinkAddress(std::string_view path) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string address;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-._~/").find(c) != std::string_view::npos) {
      address += c;
    } else {
      address += '%';
      address += kHexDigits[byte >> 4];
      address += kHexDigits[byte & 0xF];
    }
  }
  return address;
}

// The callsign, a link to its check page where it has one.
std::string CallsignCell(const ContestLog& log, const std::string& callsign) {
  if (!log.check) return PageText(callsign);
  return "<a href=\"" + PageText(LinkAddress(log.check->page)) + "\">" + PageText(callsign) +
         "</a>";
}

// Written row by row: the tables of a large contest need not be held whole.
void WriteTable(const std::vector<Placing>& standings, bool cross_checked,
                const text::ByteSink& write) {
  const std::span<const StandingsColumn> columns = StandingsColumns(cross_checked);
  std::string header = "<table>\n<thead><tr>";
  for (const StandingsColumn& column : columns) header += "<th>" + PageText(column.name) + "</th>";
  write(header + "</tr></thead>\n<tbody>\n");
  for (const Placing& placing : standings) {
    const StandingsRow cells = RowOf(placing, cross_checked);
    std::string row = "<tr" + RowClass(*placing.log) + ">";
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const bool callsign = columns[column].name == "callsign";
      row += "<td" + CellClass(columns[column]) + ">" +
             (callsign ? CallsignCell(*placing.log, cells[column]) : PageText(cells[column])) +
             "</td>";
    }
    write(row + "</tr>\n");
  }
  write("</tbody>\n</table>\n");
}

// A callsign short enough to stand before its bar, Windows-1251 cut with "…" (0x85).
std::string ChartLabel(const std::string& callsign) {
  if (callsign.size() <= kLongestLabel) return text::Cp1251ToUtf8(callsign);
  return text::Cp1251ToUtf8(callsign.substr(0, kLongestLabel - 1) + "\x85");
}

std::string Chart(const std::vector<Placing>& standings) {
  std::vector<const ContestLog*> highest;
  for (const Placing& placing : standings) {
    if (placing.log->scored && highest.size() < kChartBars) highest.push_back(placing.log);
  }
  if (highest.empty()) return "<p>No log was scored.</p>\n";
  const std::int64_t top = highest.front()->scored->totals.total_score;
  const std::string height = text::IntToStr(std::int64_t(highest.size()) * kBarPitch + 8);
  std::string chart = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      text::IntToStr(kChartWidth) + "\" height=\"" + height + "\" viewBox=\"0 0 " +
                      text::IntToStr(kChartWidth) + " " + height +
                      "\" role=\"img\" aria-label=\"The highest scores\">\n";
  for (std::size_t i = 0; i < highest.size(); ++i) {
    const std::int64_t score = highest[i]->scored->totals.total_score;
    const auto width =
        top > 0 ? std::int64_t(std::llround(static_cast<long double>(score) * kBarSpace / top)) : 0;
    const std::int64_t top_edge = std::int64_t(i) * kBarPitch + 4;
    const std::string baseline = text::IntToStr(top_edge + kBarHeight - 4);
    chart += "<text x=\"" + text::IntToStr(kLabelWidth - 8) + "\" y=\"" + baseline +
             "\" text-anchor=\"end\">" + PageText(ChartLabel(highest[i]->callsign)) + "</text>";
    chart += "<rect x=\"" + text::IntToStr(kLabelWidth) + "\" y=\"" + text::IntToStr(top_edge) +
             "\" width=\"" + text::IntToStr(width) + "\" height=\"" + text::IntToStr(kBarHeight) +
             "\"/>";
    chart += "<text x=\"" + text::IntToStr(kLabelWidth + width + 6) + "\" y=\"" + baseline + "\">" +
             text::IntToStr(score) + "</text>\n";
  }
  return chart + "</svg>\n";
}

std::string Summary(const std::vector<ContestLog>& logs) {
  const auto scored = std::count_if(logs.begin(), logs.end(),
                                    [](const ContestLog& log) { return log.scored.has_value(); });
  return "<p>Logs: " + text::IntToStr(std::int64_t(logs.size())) +
         ", scored: " + text::IntToStr(scored) +
         ", failed: " + text::IntToStr(std::int64_t(logs.size()) - scored) +
         ".</p>\n<p class=\"legend\"><span>A row on this ground</span> has a score that "
         "differs from the claimed score.</p>\n";
}

// The logs of each category that has a name, the categories in byte order.
std::map<std::string, std::vector<const ContestLog*>> Categories(
    const std::vector<ContestLog>& logs) {
  std::map<std::string, std::vector<const ContestLog*>> categories;
  for (const ContestLog& log : logs) {
    if (!log.category.empty()) categories[log.category].push_back(&log);
  }
  return categories;
}

}  // namespace

void WriteStandingsPage(const std::vector<ContestLog>& logs, bool cross_checked,
                        const text::ByteSink& write) {
  const std::vector<Placing> standings = Standings(logs);
  write(PageStart("Contest standings"));
  write("<h1>Contest standings</h1>\n");
  write(Summary(logs));
  write("<h2>The highest scores</h2>\n" + Chart(standings));
  write("<h2>All logs</h2>\n");
  WriteTable(standings, cross_checked, write);
  for (const auto& [category, category_logs] : Categories(logs)) {
    write("<h2>Category " + PageText(text::Cp1251ToUtf8(category)) + "</h2>\n");
    WriteTable(Standings(category_logs), cross_checked, write);
  }
  write(kPageEnd);
}

}  // namespace contest
