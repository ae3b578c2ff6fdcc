#include "contest/standings_page.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "contest/standings.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace contest {
namespace {

constexpr std::size_t kChartBars = 20;
constexpr int kChartWidth = 760;
constexpr int kLabelWidth = 170;  // the callsigns, right-aligned before the bars
constexpr int kBarSpace = 500;    // the highest score's bar; its number follows
constexpr int kBarPitch = 24;
constexpr int kBarHeight = 17;
constexpr std::size_t kLongestLabel = 18;  // characters of a callsign under its bar

constexpr std::string_view kStyle =
    "body{font-family:'DejaVu Sans',Verdana,sans-serif;margin:1.2em 1.5em;color:#1d2730}"
    "h1{font-size:1.6em;margin-bottom:0.2em}"
    "h2{font-size:1.2em;margin:1.3em 0 0.4em}"
    "table{border-collapse:collapse;font-size:0.9em}"
    "th,td{border:1px solid #c5ccd3;padding:0.25em 0.6em;text-align:left;white-space:nowrap}"
    "th{background:#e6ecf2}"
    "td.number{text-align:right}"
    "td.status{white-space:normal;min-width:14em}"
    "tr.differs td{background:#fff1c4}"
    "tr.differs td.difference{font-weight:bold;color:#a4161a}"
    "tr.failed td{color:#6c757d;background:#f4f4f4}"
    "p.legend span{background:#fff1c4;padding:0 0.3em}"
    "svg text{font-size:13px;fill:#1d2730}"
    "svg rect{fill:#3a78b5}";

// Whether a character may stand in the page: XML 1.0 refuses most controls and HTML the
// rest, and U+FFFE and U+FFFF are no characters at all.
bool CanStandInPage(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return !(c >= 0x7F && c <= 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

// A UTF-8 text as page text or attribute value: markup characters escaped, and U+FFFD in
// place of a character that cannot stand in the page.
std::string Escaped(std::string_view utf8) {
  std::string escaped;
  while (!utf8.empty()) {
    bool complete = true;
    const text::Utf8Sequence sequence = text::NextUtf8Sequence(utf8, complete);
    const std::string_view character = utf8.substr(0, sequence.length);
    utf8.remove_prefix(sequence.length);
    if (!sequence.Valid() || !CanStandInPage(sequence.code_point)) {
      escaped += "\xEF\xBF\xBD";
    } else if (character == "&") {
      escaped += "&amp;";
    } else if (character == "<") {
      escaped += "&lt;";
    } else if (character == ">") {
      escaped += "&gt;";
    } else if (character == "\"") {
      escaped += "&quot;";
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string RowClass(const ContestLog& log) {
  if (!log.scored) return " class=\"failed\"";
  return ScoreDiffersFromClaim(log) ? " class=\"differs\"" : "";
}

std::string CellClass(const StandingsColumn& column) {
  if (column.name == "difference") return " class=\"number difference\"";
  if (column.name == "status") return " class=\"status\"";  // may wrap: it can be long
  return column.number ? " class=\"number\"" : "";
}

// Written row by row: the tables of a large contest need not be held whole.
void WriteTable(const std::vector<Placing>& standings, const text::ByteSink& write) {
  std::string header = "<table>\n<thead><tr>";
  for (const StandingsColumn& column : kStandingsColumns) {
    header += "<th>" + Escaped(column.name) + "</th>";
  }
  write(header + "</tr></thead>\n<tbody>\n");
  for (const Placing& placing : standings) {
    const StandingsRow cells = RowOf(placing);
    std::string row = "<tr" + RowClass(*placing.log) + ">";
    for (std::size_t column = 0; column < cells.size(); ++column) {
      row += "<td" + CellClass(kStandingsColumns[column]) + ">" + Escaped(cells[column]) + "</td>";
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
             "\" text-anchor=\"end\">" + Escaped(ChartLabel(highest[i]->callsign)) + "</text>";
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

void WriteStandingsPage(const std::vector<ContestLog>& logs, const text::ByteSink& write) {
  const std::vector<Placing> standings = Standings(logs);
  write(
      "<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n"
      "<head>\n<meta charset=\"UTF-8\"/>\n<title>Contest standings</title>\n<style>");
  write(kStyle);
  write("</style>\n</head>\n<body>\n<h1>Contest standings</h1>\n");
  write(Summary(logs));
  write("<h2>The highest scores</h2>\n" + Chart(standings));
  write("<h2>All logs</h2>\n");
  WriteTable(standings, write);
  for (const auto& [category, category_logs] : Categories(logs)) {
    write("<h2>Category " + Escaped(text::Cp1251ToUtf8(category)) + "</h2>\n");
    WriteTable(Standings(category_logs), write);
  }
  write("</body>\n</html>\n");
}

}  // namespace contest
