#include "contest/standings_page.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <span>

#include "contest/missing_logs_page.h"
#include "contest/page_text.h"
#include "contest/standings.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace contest {
namespace {

// The chart's geometry, in the units of its view box; the page scales it to its width.
constexpr std::size_t kChartBars = 20;
constexpr int kChartWidth = 420;
constexpr int kLabelWidth = 130;  // the callsigns, right-aligned before the bars
constexpr int kBarSpace = 220;    // the highest score's bar; its number follows
constexpr int kBarPitch = 24;
constexpr int kBarHeight = 17;
constexpr std::size_t kLongestLabel = 10;  // characters of a callsign before its bar

// Where a column of the standings stands in a row of RowOf.
constexpr std::size_t ColumnOf(std::string_view name) {
  for (std::size_t i = 0; i < kStandingsColumns.size(); ++i) {
    if (kStandingsColumns[i].name == name) return i;
  }
  throw "no such column of the standings";  // not a constant: a name misspelt fails to compile
}
constexpr std::size_t kRank = ColumnOf("rank");
constexpr std::size_t kCallsign = ColumnOf("callsign");
constexpr std::size_t kCategory = ColumnOf("category");
constexpr std::size_t kLogFile = ColumnOf("log file");
constexpr std::size_t kFolder = ColumnOf("folder");
constexpr std::size_t kScore = ColumnOf("score");
constexpr std::size_t kDifference = ColumnOf("difference");
constexpr std::size_t kStatus = ColumnOf("status");

// The columns of the page's tables: the leading ones, which fit a phone, and the rest of the
// standings, in two tables that open on demand.
constexpr std::array kLeadingColumns = {kRank, kCallsign, kScore, kStatus};
constexpr std::array kScoringColumns = {
    kRank,
    kCallsign,
    kCategory,
    kLogFile,
    kFolder,
    ColumnOf("QSO lines"),
    ColumnOf("QSO points"),
    ColumnOf("zones"),
    ColumnOf("clubs"),
    kScore,
    ColumnOf("claimed score"),
    kDifference,
};
constexpr std::array kCheckColumns = {
    kRank,
    kCallsign,
    ColumnOf("score before check"),
    kScore,
    ColumnOf("not in log"),
    ColumnOf("busted call"),
    ColumnOf("busted exchange"),
    ColumnOf("unique"),
    ColumnOf("no log"),
    ColumnOf("unchecked"),
};

std::string RowClass(const ContestLog& log) {
  if (!log.scored) return " class=\"failed\"";
  return ScoreDiffersFromClaim(log) ? " class=\"differs\"" : "";
}

std::string_view CellClass(std::size_t column) {
  if (column == kRank) return "number rank";
  if (column == kCallsign) return "callsign";
  if (column == kDifference) return "number difference";
  if (column == kStatus) return "status";
  if (column == kLogFile || column == kFolder) return "file";
  if (column == kCategory) return "category";
  return kStandingsColumns[column].number ? "number" : "";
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
std::string CallsignCell(const ContestLog& log) {
  const std::string callsign = PageText(ShownCallsign(log.callsign));
  if (!log.check) return callsign;
  return "<a href=\"" + PageText(LinkAddress(log.check->page)) + "\">" + callsign + "</a>";
}

std::string StatusCell(const ContestLog& log, const PageWords& words) {
  if (const Ruling* ruling = WholeLogRuling(log)) {
    return PageText(RulingWithReason(words, ruling->kind, ruling->reason));
  }
  if (!log.scored) return PageText(ShownError(log.error_shown, log.log_file));
  return PageText(log.repeated_callsign ? words.status_repeated_callsign : words.status_ok);
}

// The content of a cell: the row's own, but a callsign, a log file and a status as the page
// shows them.
std::string CellContent(const Placing& placing, const StandingsRow& row, std::size_t column,
                        const PageWords& words) {
  switch (column) {
    case kCallsign:
      return CallsignCell(*placing.log);
    case kLogFile:
      return PageText(ShownLogFile(placing.log->log_file));
    case kStatus:
      return StatusCell(*placing.log, words);
    default:
      return PageText(row[column]);
  }
}

// Written row by row: the tables of a large contest need not be held whole. Those of class
// "reflow" become cards on a narrow window.
void WriteTable(const std::vector<Placing>& standings, bool cross_checked,
                std::span<const std::size_t> columns, std::string_view css_class,
                const PageWords& words, const text::ByteSink& write) {
  std::string header = "<table class=\"" + std::string(css_class) + "\">\n<thead><tr>";
  for (const std::size_t column : columns) {
    header += HeadingCell(PageText(words.column_headings[column]), CellClass(column));
  }
  write(header + "</tr></thead>\n<tbody>\n");
  for (const Placing& placing : standings) {
    const StandingsRow cells = RowOf(placing, cross_checked);
    std::string row = "<tr" + RowClass(*placing.log) + ">";
    for (const std::size_t column : columns) {
      row += BodyCell(PageText(words.column_headings[column]),
                      CellContent(placing, cells, column, words), CellClass(column));
    }
    write(row + "</tr>\n");
  }
  write("</tbody>\n</table>\n");
}

void WriteDetails(std::string_view summary, const std::vector<Placing>& standings,
                  bool cross_checked, std::span<const std::size_t> columns, const PageWords& words,
                  const text::ByteSink& write) {
  write("<details>\n<summary>" + PageText(summary) + "</summary>\n");
  WriteTable(standings, cross_checked, columns, "reflow", words, write);
  write("</details>\n");
}

// A callsign short enough to stand before its bar, cut with "…" (0x85).
std::string ChartLabel(const std::string& callsign) {
  if (callsign.size() <= kLongestLabel) return ShownCallsign(callsign);
  return ShownCallsign(callsign.substr(0, kLongestLabel - 1) + "\x85");
}

// No width of its own: the style sheet fits it to the page, its view box keeping its shape.
std::string Chart(const std::vector<Placing>& standings, const PageWords& words) {
  std::vector<const ContestLog*> highest;
  for (const Placing& placing : standings) {
    if (placing.rank && highest.size() < kChartBars) highest.push_back(placing.log);
  }
  if (highest.empty()) return "<p>" + PageText(words.no_log_scored) + "</p>\n";
  const std::int64_t top = highest.front()->scored->totals.total_score;
  const std::string height = text::IntToStr(std::int64_t(highest.size()) * kBarPitch + 8);
  std::string chart = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " +
                      text::IntToStr(kChartWidth) + " " + height + "\" role=\"img\" aria-label=\"" +
                      PageText(words.highest_scores) + "\">\n";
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

std::string Summary(const std::vector<ContestLog>& logs, const PageWords& words) {
  const auto scored = std::count_if(logs.begin(), logs.end(),
                                    [](const ContestLog& log) { return log.scored.has_value(); });
  return "<p>" +
         PageText(words.log_counts(std::int64_t(logs.size()), scored,
                                   std::int64_t(logs.size()) - scored)) +
         "</p>\n<p class=\"legend\"><span>" + PageText(words.legend_on_ground) + "</span>" +
         PageText(words.legend_rest) + "</p>\n";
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
                        std::span<const MissingLog> missing_logs, const PageWords& words,
                        const text::ByteSink& write) {
  const std::vector<Placing> standings = Standings(logs);
  write(PageStart(words.language, words.standings_title));
  write("<h1>" + PageText(words.standings_title) + "</h1>\n");
  write(Summary(logs, words));
  write("<h2>" + PageText(words.highest_scores) + "</h2>\n" + Chart(standings, words));
  write("<h2>" + PageText(words.all_logs) + "</h2>\n");
  WriteTable(standings, cross_checked, kLeadingColumns, "standings", words, write);
  WriteDetails(words.scoring_details, standings, cross_checked, kScoringColumns, words, write);
  if (cross_checked) {
    WriteDetails(words.check_details, standings, cross_checked, kCheckColumns, words, write);
  }
  for (const auto& [category, category_logs] : Categories(logs)) {
    write("<h2>" + PageText(words.category_heading(text::Cp1251ToUtf8(category))) + "</h2>\n");
    WriteTable(Standings(category_logs), cross_checked, kLeadingColumns, "standings", words, write);
  }
  if (cross_checked) write(MissingLogsSection(missing_logs, words));
  write(kPageEnd);
}

}  // namespace contest
