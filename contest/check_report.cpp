#include "contest/check_report.h"

#include <algorithm>
#include <vector>

#include "contest/line_verdict.h"
#include "contest/page_text.h"
#include "contest/page_words.h"
#include "contest/standings_folder.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace contest {
namespace {

namespace words = page_words;
using Table = std::vector<std::vector<std::string>>;

// How a report shows a callsign (Windows-1251) as UTF-8: the text as the log wrote it, the
// page in upper case.
using CallsignForm = std::string (*)(std::string_view);

std::string_view StatusText(CheckStatus status) {
  return words::kCheckStatuses[static_cast<std::size_t>(status)];
}

// The report's facts, each a label and its value.
Table Summary(const ContestLog& log) {
  const auto score = [](const std::optional<qsotally::ScoreTotals>& totals) {
    return totals ? text::IntToStr(totals->total_score) : std::string(words::kNotScored);
  };
  Table summary = {
      {std::string(words::kLogFile), ShownLogFile(log.log_file)},
      {std::string(words::kClaimedScore),
       log.claimed_score.empty() ? std::string(words::kNoClaim) : log.claimed_score},
      {std::string(words::kScoreBefore), score(log.check->before)},
      {std::string(words::kScoreAfter),
       log.scored ? score(log.scored->totals)
                  : words::NotScored(ShownError(log.error, log.log_file))},
  };
  for (std::size_t status = 0; status < kCheckStatusCount; ++status) {
    summary.push_back({std::string(StatusText(CheckStatus(status))),
                       text::IntToStr(std::int64_t(log.check->counts[status]))});
  }
  return summary;
}

// A busted call: the callsign of the log that holds the partner. A busted exchange: this
// line's received exchange and the partner's sent one.
std::string Detail(const CheckedLogs& logs, LinePlace place, CallsignForm callsign) {
  const std::optional<LinePlace> partner = logs.check.Partner(place);
  if (!partner) return "";
  switch (logs.check.Status(place)) {
    case CheckStatus::kBustedCall:
      return callsign(logs.participants[partner->log].callsign);
    case CheckStatus::kBustedExchange:
      return words::BustedExchange(text::Cp1251ToUtf8(logs.check.ReceivedExchange(place)),
                                   text::Cp1251ToUtf8(logs.check.SentExchange(*partner)));
    default:
      return "";
  }
}

// This log's lines that are not ok.
Table QuestionedLines(const CheckedLogs& logs, std::uint32_t participant, CallsignForm callsign) {
  Table lines = {{std::string(words::kLine), std::string(words::kStatus),
                  std::string(words::kOtherLog), std::string(words::kOtherLine),
                  std::string(words::kDetail)}};
  for (std::uint32_t i = 0; i < logs.check.LineCount(participant); ++i) {
    const CheckStatus status = logs.check.Status({participant, i});
    if (status == CheckStatus::kOk) continue;
    const LineVerdict verdict = VerdictOf(logs, {participant, i});
    lines.push_back({verdict.line, std::string(StatusText(status)),
                     verdict.other_log.empty() ? "" : ShownLogFile(verdict.other_log),
                     verdict.other_line, Detail(logs, {participant, i}, callsign)});
  }
  return lines;
}

// The lines of other logs whose station copied this one's call or exchange wrong.
Table CopiedWrongLines(const CheckedLogs& logs, std::uint32_t participant, CallsignForm callsign) {
  Table lines = {{std::string(words::kLogFileColumn), std::string(words::kLine),
                  std::string(words::kCallsign), std::string(words::kStatus),
                  std::string(words::kDetail)}};
  for (const LinePlace place : logs.check.CopiedWrong(participant)) {
    const LineVerdict verdict = VerdictOf(logs, place);
    lines.push_back({ShownLogFile(verdict.log_file), verdict.line,
                     callsign(logs.participants[place.log].callsign),
                     std::string(StatusText(logs.check.Status(place))),
                     Detail(logs, place, callsign)});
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

std::string ReportText(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log) {
  const auto section = [](std::string_view heading, const Table& table) {
    return std::string(heading) + ":\n" +
           (table.size() > 1 ? AlignedText(table) : "  " + std::string(words::kNone) + "\n");
  };
  constexpr CallsignForm kAsWritten = text::Cp1251ToUtf8;
  return words::CheckTitle(text::Cp1251ToUtf8(log.callsign)) + "\n\n" + AlignedText(Summary(log)) +
         "\n" + section(words::kQuestionedLines, QuestionedLines(logs, participant, kAsWritten)) +
         "\n" + section(words::kCopiedWrongLines, CopiedWrongLines(logs, participant, kAsWritten));
}

// A table whose rows become cards on a narrow window.
std::string PageTable(const Table& table) {
  std::vector<std::string> headings;
  std::string page = "<table class=\"reflow\">\n<thead><tr>";
  for (const std::string& cell : table.front()) {
    headings.push_back(PageText(cell));
    page += HeadingCell(headings.back(), "");
  }
  page += "</tr></thead>\n<tbody>\n";
  for (std::size_t row = 1; row < table.size(); ++row) {
    page += "<tr>";
    for (std::size_t i = 0; i < table[row].size(); ++i) {
      page += BodyCell(headings[i], PageText(table[row][i]), "");
    }
    page += "</tr>\n";
  }
  return page + "</tbody>\n</table>\n";
}

// The page lives in the log's folder inside DIR, so the standings are one folder up.
std::string ReportPage(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log) {
  const std::string title = words::CheckTitle(ShownCallsign(log.callsign));
  std::string page = PageStart(title) + "<p class=\"back\"><a href=\"../" +
                     PageText(kStandingsPageName) + "\">" + PageText(words::kBackToStandings) +
                     "</a></p>\n<h1>" + PageText(title) + "</h1>\n<table>\n<tbody>\n";
  for (const auto& row : Summary(log)) {
    page += "<tr><th>" + PageText(row[0]) + "</th><td>" + PageText(row[1]) + "</td></tr>\n";
  }
  page += "</tbody>\n</table>\n";
  const auto section = [&](std::string_view heading, const Table& table) {
    page += "<h2>" + PageText(heading) + "</h2>\n" +
            (table.size() > 1 ? PageTable(table) : "<p>" + PageText(words::kNone) + "</p>\n");
  };
  section(words::kQuestionedLines, QuestionedLines(logs, participant, ShownCallsign));
  section(words::kCopiedWrongLines, CopiedWrongLines(logs, participant, ShownCallsign));
  return page + std::string(kPageEnd);
}

}  // namespace

CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant,
                          const ContestLog& log) {
  return {ReportText(logs, participant, log), ReportPage(logs, participant, log)};
}

}  // namespace contest
