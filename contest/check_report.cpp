#include "contest/check_report.h"

#include <vector>

#include "contest/line_verdict.h"
#include "contest/lines_by_band.h"
#include "contest/page_text.h"
#include "contest/page_words.h"
#include "contest/report_tables.h"
#include "contest/standings_folder.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

// How a report shows a callsign (Windows-1251) as UTF-8: the text as the log wrote it, the
// page in upper case.
using CallsignForm = std::string (*)(std::string_view);

std::string_view StatusText(const PageWords& words, CheckStatus status) {
  return words.check_statuses[static_cast<std::size_t>(status)];
}

// A reason as one line of the report: each line break, CR LF, CR or LF, and each tab a blank,
// so that a reason the committee wrote on lines of its own keeps the text report's columns.
std::string OneLine(std::string_view reason) {
  std::string line;
  for (std::size_t i = 0; i < reason.size(); ++i) {
    if (reason[i] == '\r' && i + 1 < reason.size() && reason[i + 1] == '\n') continue;
    line += reason[i] == '\r' || reason[i] == '\n' || reason[i] == '\t' ? ' ' : reason[i];
  }
  return line;
}

// The report's facts, each a label and its value.
ReportTable Summary(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                    const PageWords& words) {
  const auto score = [&](const std::optional<qsotally::ScoreTotals>& totals) {
    return totals ? text::IntToStr(totals->total_score) : std::string(words.not_scored);
  };
  ReportTable summary = {
      {std::string(words.log_file), ShownLogFile(log.log_file)},
      {std::string(words.claimed_score),
       log.claimed_score.empty() ? std::string(words.no_claim) : log.claimed_score},
      {std::string(words.score_before), score(log.check->before)},
      {std::string(words.score_after),
       log.scored ? score(log.scored->totals)
                  : words.not_scored_because(ShownError(log.error_shown, log.log_file))},
      {std::string(words.clock_offset),
       words.clock_offset_minutes(logs.check.ClockOffset(participant))},
  };
  for (std::size_t status = 0; status < kCheckStatusCount; ++status) {
    summary.push_back({std::string(StatusText(words, CheckStatus(status))),
                       text::IntToStr(std::int64_t(log.check->counts[status]))});
  }
  if (const std::optional<Ruling>& ruling = log.check->ruling) {
    summary.push_back({std::string(words.log_ruling),
                       RulingWithReason(words, ruling->kind, OneLine(ruling->reason))});
  }
  return summary;
}

// The committee's rulings on this log's lines, in line order.
ReportTable LineRulings(const CheckedLogs& logs, std::uint32_t participant,
                        const PageWords& words) {
  ReportTable lines = {
      {std::string(words.line), std::string(words.ruling), std::string(words.reason)}};
  for (const auto& [line, ruling] : (*logs.rulings)[participant].lines) {
    lines.push_back(
        {text::IntToStr(std::int64_t(logs.participants[participant].line_numbers[line])),
         std::string(words.rulings[static_cast<std::size_t>(ruling.kind)]),
         OneLine(ruling.reason)});
  }
  return lines;
}

// A busted call: the callsign of the log that holds the partner. A busted exchange: this
// line's received exchange and the partner's sent one.
std::string Detail(const CheckedLogs& logs, LinePlace place, CallsignForm callsign,
                   const PageWords& words) {
  const std::optional<LinePlace> partner = logs.check.Partner(place);
  if (!partner) return "";
  switch (logs.check.Status(place)) {
    case CheckStatus::kBustedCall:
      return callsign(logs.participants[partner->log].callsign);
    case CheckStatus::kBustedExchange:
      return words.busted_exchange(text::Cp1251ToUtf8(logs.check.ReceivedExchange(place)),
                                   text::Cp1251ToUtf8(logs.check.SentExchange(*partner)));
    default:
      return "";
  }
}

// This log's lines that are not ok; each line as the log wrote it comes last, the longest cell.
ReportTable QuestionedLines(const CheckedLogs& logs, std::uint32_t participant,
                            const LogTexts& texts, CallsignForm callsign, const PageWords& words) {
  ReportTable lines = {{std::string(words.line), std::string(words.status),
                        std::string(words.other_log), std::string(words.other_line),
                        std::string(words.detail), std::string(words.as_logged)}};
  for (std::uint32_t i = 0; i < logs.check.LineCount(participant); ++i) {
    const CheckStatus status = logs.check.Status({participant, i});
    if (status == CheckStatus::kOk) continue;
    const LineVerdict verdict = VerdictOf(logs, {participant, i});
    lines.push_back({verdict.line, std::string(StatusText(words, status)),
                     verdict.other_log.empty() ? "" : ShownLogFile(verdict.other_log),
                     verdict.other_line, Detail(logs, {participant, i}, callsign, words),
                     texts.as_logged[i]});
  }
  return lines;
}

// The lines of other logs whose station copied this one's call or exchange wrong.
ReportTable CopiedWrongLines(const CheckedLogs& logs, std::uint32_t participant,
                             CallsignForm callsign, const PageWords& words) {
  ReportTable lines = {{std::string(words.log_file_column), std::string(words.line),
                        std::string(words.callsign), std::string(words.status),
                        std::string(words.detail)}};
  for (const LinePlace place : logs.check.CopiedWrong(participant)) {
    const LineVerdict verdict = VerdictOf(logs, place);
    lines.push_back({ShownLogFile(verdict.log_file), verdict.line,
                     callsign(logs.participants[place.log].callsign),
                     std::string(StatusText(words, logs.check.Status(place))),
                     Detail(logs, place, callsign, words)});
  }
  return lines;
}

// Values of the log (Windows-1251) in a line, or none.
std::string Listed(const std::vector<std::string>& values, const PageWords& words) {
  if (values.empty()) return std::string(words.none_lost);
  std::string list;
  for (const std::string& value : values) {
    list += (list.empty() ? "" : ", ") + text::Cp1251ToUtf8(value);
  }
  return list;
}

// The zones and clubs that only the removed lines brought, a row each.
ReportTable LostFacts(const std::optional<LostValues>& lost, const PageWords& words) {
  const std::string zones(words.zones);
  const std::string clubs(words.clubs);
  if (!lost) {
    const std::string not_known(words.lost_not_known);
    return {{zones, not_known}, {clubs, not_known}};
  }
  return {{zones, Listed(lost->zones, words)}, {clubs, Listed(lost->clubs, words)}};
}

std::string ReportText(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                       const LogTexts& texts, const PageWords& words) {
  const auto facts = [](std::string_view heading, const ReportTable& table) {
    return "\n" + std::string(heading) + ":\n" + AlignedText(table);
  };
  const auto headed = [&](std::string_view heading, const ReportTable& table) {
    return "\n" + std::string(heading) + ":\n" +
           (table.size() > 1 ? AlignedText(table) : "  " + std::string(words.none) + "\n");
  };
  constexpr CallsignForm kAsWritten = text::Cp1251ToUtf8;
  std::string report =
      words.check_title(text::Cp1251ToUtf8(log.callsign)) + "\n\n" +
      AlignedText(Summary(logs, participant, log, words)) +
      headed(words.lines_by_band, LinesByBand(logs, participant, texts.lines, words)) +
      facts(words.lost_with_removed_lines, LostFacts(texts.lost, words)) +
      headed(words.questioned_lines, QuestionedLines(logs, participant, texts, kAsWritten, words)) +
      headed(words.copied_wrong_lines, CopiedWrongLines(logs, participant, kAsWritten, words));
  if (logs.rulings) {
    report += headed(words.rulings_heading, LineRulings(logs, participant, words));
  }
  return report;
}

// The page lives in the log's folder inside DIR, so the standings are one folder up.
std::string ReportPage(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                       const LogTexts& texts, const PageWords& words) {
  const std::string title = words.check_title(ShownCallsign(log.callsign));
  std::string page = PageStart(words.language, title) + "<p class=\"back\"><a href=\"../" +
                     PageText(kStandingsPageName) + "\">" + PageText(words.back_to_standings) +
                     "</a></p>\n<h1>" + PageText(title) + "</h1>\n" +
                     FactsPageTable(Summary(logs, participant, log, words));
  const auto facts = [&](std::string_view heading, const ReportTable& table) {
    page += "<h2>" + PageText(heading) + "</h2>\n" + FactsPageTable(table);
  };
  const auto headed = [&](std::string_view heading, const ReportTable& table) {
    page += "<h2>" + PageText(heading) + "</h2>\n" +
            (table.size() > 1 ? PageTable(table) : "<p>" + PageText(words.none) + "</p>\n");
  };
  headed(words.lines_by_band, LinesByBand(logs, participant, texts.lines, words));
  facts(words.lost_with_removed_lines, LostFacts(texts.lost, words));
  headed(words.questioned_lines, QuestionedLines(logs, participant, texts, ShownCallsign, words));
  headed(words.copied_wrong_lines, CopiedWrongLines(logs, participant, ShownCallsign, words));
  if (logs.rulings) headed(words.rulings_heading, LineRulings(logs, participant, words));
  return page + std::string(kPageEnd);
}

}  // namespace

CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                          const LogTexts& texts, const PageWords& words) {
  return {ReportText(logs, participant, log, texts, words),
          ReportPage(logs, participant, log, texts, words)};
}

}  // namespace contest
