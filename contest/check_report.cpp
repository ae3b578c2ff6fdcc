#include "contest/check_report.h"

#include <algorithm>
#include <vector>

#include "contest/line_verdict.h"
#include "contest/page_text.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace contest {
namespace {

using Table = std::vector<std::vector<std::string>>;

// The report's facts, each a label and its value.
Table Summary(const ContestLog& log) {
  const auto score = [](const std::optional<qsotally::ScoreTotals>& totals) {
    return totals ? text::IntToStr(totals->total_score) : std::string("not scored");
  };
  Table summary = {
      {"Log file", text::WithValidUtf8(log.log_file)},
      {"Claimed score", log.claimed_score.empty() ? "none" : log.claimed_score},
      {"Score before the check", score(log.check->before)},
      {"Score after the check",
       log.scored ? score(log.scored->totals) : "not scored: " + text::WithValidUtf8(log.error)},
  };
  for (std::size_t status = 0; status < kCheckStatusCount; ++status) {
    summary.push_back({std::string(StatusWord(CheckStatus(status))),
                       text::IntToStr(std::int64_t(log.check->counts[status]))});
  }
  return summary;
}

// This log's lines that are not ok.
Table QuestionedLines(const CheckedLogs& logs, std::uint32_t participant) {
  Table lines = {{"line", "status", "other log", "other line", "detail"}};
  for (std::uint32_t i = 0; i < logs.check.LineCount(participant); ++i) {
    if (logs.check.Status({participant, i}) == CheckStatus::kOk) continue;
    const LineVerdict verdict = VerdictOf(logs, {participant, i});
    lines.push_back(
        {verdict.line, verdict.status, verdict.other_log, verdict.other_line, verdict.detail});
  }
  return lines;
}

// The lines of other logs whose station copied this one's call or exchange wrong.
Table CopiedWrongLines(const CheckedLogs& logs, std::uint32_t participant) {
  Table lines = {{"log file", "line", "callsign", "status", "detail"}};
  for (const LinePlace place : logs.check.CopiedWrong(participant)) {
    const LineVerdict verdict = VerdictOf(logs, place);
    lines.push_back({verdict.log_file, verdict.line,
                     text::Cp1251ToUtf8(logs.participants[place.log].callsign), verdict.status,
                     verdict.detail});
  }
  return lines;
}

std::size_t Characters(std::string_view utf8) {
  return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The rows in columns as wide as their widest cell, two blanks apart.
std::string AlignedText(const Table& table) {
  std::vector<std::size_t> widths;
  for (const auto& row : table) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], Characters(row[i]));
    }
  }
  std::string text;
  for (const auto& row : table) {
    std::string line = " ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += " " + row[i];
      if (i + 1 < row.size()) line += std::string(widths[i] - Characters(row[i]) + 1, ' ');
    }
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return text;
}

std::string PageTable(const Table& table) {
  std::string page = "<table>\n<thead><tr>";
  for (const std::string& cell : table.front()) page += "<th>" + PageText(cell) + "</th>";
  page += "</tr></thead>\n<tbody>\n";
  for (std::size_t row = 1; row < table.size(); ++row) {
    page += "<tr>";
    for (const std::string& cell : table[row]) page += "<td>" + PageText(cell) + "</td>";
    page += "</tr>\n";
  }
  return page + "</tbody>\n</table>\n";
}

}  // namespace

CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant,
                          const ContestLog& log) {
  const std::string title = "Cross-check of " + text::Cp1251ToUtf8(log.callsign);
  const Table summary = Summary(log);
  const Table questioned = QuestionedLines(logs, participant);
  const Table copied_wrong = CopiedWrongLines(logs, participant);
  constexpr std::string_view kQuestionedTitle = "Your lines that are not ok";
  constexpr std::string_view kCopiedWrongTitle = "Lines of other logs that copied you wrong";
  constexpr std::string_view kNone = "None.";

  CheckReport report;
  report.text = title + "\n\n" + AlignedText(summary) + "\n" + std::string(kQuestionedTitle) +
                ":\n" + (questioned.size() > 1 ? AlignedText(questioned) : "  None.\n") + "\n" +
                std::string(kCopiedWrongTitle) + ":\n" +
                (copied_wrong.size() > 1 ? AlignedText(copied_wrong) : "  None.\n");

  std::string summary_rows;
  for (const auto& row : summary) {
    summary_rows += "<tr><th>" + PageText(row[0]) + "</th><td>" + PageText(row[1]) + "</td></tr>\n";
  }
  const auto section = [&](std::string_view heading, const Table& table) {
    return "<h2>" + std::string(heading) + "</h2>\n" +
           (table.size() > 1 ? PageTable(table) : "<p>" + std::string(kNone) + "</p>\n");
  };
  report.page = PageStart(title) + "<h1>" + PageText(title) + "</h1>\n<table>\n<tbody>\n" +
                summary_rows + "</tbody>\n</table>\n" + section(kQuestionedTitle, questioned) +
                section(kCopiedWrongTitle, copied_wrong) + std::string(kPageEnd);
  return report;
}

}  // namespace contest
