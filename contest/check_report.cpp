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

namespace words = page_words;

// How a report shows a callsign (Windows-1251) as UTF-8: the text as the log wrote it, the
// page in upper case.
using CallsignForm = std::string (*)(std::string_view);

std::string_view StatusText(CheckStatus status) {
  return words::kCheckStatuses[static_cast<std::size_t>(status)];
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
ReportTable Summary(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log) {
  const auto score = [](const std::optional<qsotally::ScoreTotals>& totals) {
    return totals ? text::IntToStr(totals->total_score) : std::string(words::kNotScored);
  };
  ReportTable summary = {
      {std::string(words::kLogFile), ShownLogFile(log.log_file)},
      {std::string(words::kClaimedScore),
       log.claimed_score.empty() ? std::string(words::kNoClaim) : log.claimed_score},
      {std::string(words::kScoreBefore), score(log.check->before)},
      {std::string(words::kScoreAfter),
       log.scored ? score(log.scored->totals)
                  : words::NotScored(ShownError(log.error, log.log_file))},
      {std::string(words::kClockOffset),
       words::ClockOffsetMinutes(logs.check.ClockOffset(participant))},
  };
  for (std::size_t status = 0; status < kCheckStatusCount; ++status) {
    summary.push_back({std::string(StatusText(CheckStatus(status))),
                       text::IntToStr(std::int64_t(log.check->counts[status]))});
  }
  if (const std::optional<Ruling>& ruling = log.check->ruling) {
    summary.push_back({std::string(words::kLogRuling),
                       words::RulingWithReason(ruling->kind, OneLine(ruling->reason))});
  }
  return summary;
}

// The committee's rulings on this log's lines, in line order.
ReportTable LineRulings(const CheckedLogs& logs, std::uint32_t participant) {
  ReportTable lines = {
      {std::string(words::kLine), std::string(words::kRuling), std::string(words::kReason)}};
  for (const auto& [line, ruling] : (*logs.rulings)[participant].lines) {
    lines.push_back(
        {text::IntToStr(std::int64_t(logs.participants[participant].line_numbers[line])),
         std::string(words::kRulings[static_cast<std::size_t>(ruling.kind)]),
         OneLine(ruling.reason)});
  }
  return lines;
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

// This log's lines that are not ok; each line as the log wrote it comes last, the longest cell.
ReportTable QuestionedLines(const CheckedLogs& logs, std::uint32_t participant,
                            const LogTexts& texts, CallsignForm callsign) {
  ReportTable lines = {{std::string(words::kLine), std::string(words::kStatus),
                        std::string(words::kOtherLog), std::string(words::kOtherLine),
                        std::string(words::kDetail), std::string(words::kAsLogged)}};
  for (std::uint32_t i = 0; i < logs.check.LineCount(participant); ++i) {
    const CheckStatus status = logs.check.Status({participant, i});
    if (status == CheckStatus::kOk) continue;
    const LineVerdict verdict = VerdictOf(logs, {participant, i});
    lines.push_back({verdict.line, std::string(StatusText(status)),
                     verdict.other_log.empty() ? "" : ShownLogFile(verdict.other_log),
                     verdict.other_line, Detail(logs, {participant, i}, callsign),
                     texts.as_logged[i]});
  }
  return lines;
}

// The lines of other logs whose station copied this one's call or exchange wrong.
ReportTable CopiedWrongLines(const CheckedLogs& logs, std::uint32_t participant,
                             CallsignForm callsign) {
  ReportTable lines = {{std::string(words::kLogFileColumn), std::string(words::kLine),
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

// Values of the log (Windows-1251) in a line, or none.
std::string Listed(const std::vector<std::string>& values) {
  if (values.empty()) return std::string(words::kNoneLost);
  std::string list;
  for (const std::string& value : values) {
    list += (list.empty() ? "" : ", ") + text::Cp1251ToUtf8(value);
  }
  return list;
}

// The zones and clubs that only the removed lines brought, a row each.
ReportTable LostFacts(const std::optional<LostValues>& lost) {
  const std::string zones(words::kZones);
  const std::string clubs(words::kClubs);
  if (!lost) {
    const std::string not_known(words::kLostNotKnown);
    return {{zones, not_known}, {clubs, not_known}};
  }
  return {{zones, Listed(lost->zones)}, {clubs, Listed(lost->clubs)}};
}

std::string ReportText(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                       const LogTexts& texts) {
  const auto facts = [](std::string_view heading, const ReportTable& table) {
    return "\n" + std::string(heading) + ":\n" + AlignedText(table);
  };
  const auto headed = [](std::string_view heading, const ReportTable& table) {
    return "\n" + std::string(heading) + ":\n" +
           (table.size() > 1 ? AlignedText(table) : "  " + std::string(words::kNone) + "\n");
  };
  constexpr CallsignForm kAsWritten = text::Cp1251ToUtf8;
  std::string report =
      words::CheckTitle(text::Cp1251ToUtf8(log.callsign)) + "\n\n" +
      AlignedText(Summary(logs, participant, log)) +
      headed(words::kLinesByBand, LinesByBand(logs, participant, texts.lines)) +
      facts(words::kLostWithRemovedLines, LostFacts(texts.lost)) +
      headed(words::kQuestionedLines, QuestionedLines(logs, participant, texts, kAsWritten)) +
      headed(words::kCopiedWrongLines, CopiedWrongLines(logs, participant, kAsWritten));
  if (logs.rulings) report += headed(words::kRulingsHeading, LineRulings(logs, participant));
  return report;
}

// The page lives in the log's folder inside DIR, so the standings are one folder up.
std::string ReportPage(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                       const LogTexts& texts) {
  const std::string title = words::CheckTitle(ShownCallsign(log.callsign));
  std::string page = PageStart(title) + "<p class=\"back\"><a href=\"../" +
                     PageText(kStandingsPageName) + "\">" + PageText(words::kBackToStandings) +
                     "</a></p>\n<h1>" + PageText(title) + "</h1>\n" +
                     FactsPageTable(Summary(logs, participant, log));
  const auto facts = [&](std::string_view heading, const ReportTable& table) {
    page += "<h2>" + PageText(heading) + "</h2>\n" + FactsPageTable(table);
  };
  const auto headed = [&](std::string_view heading, const ReportTable& table) {
    page += "<h2>" + PageText(heading) + "</h2>\n" +
            (table.size() > 1 ? PageTable(table) : "<p>" + PageText(words::kNone) + "</p>\n");
  };
  headed(words::kLinesByBand, LinesByBand(logs, participant, texts.lines));
  facts(words::kLostWithRemovedLines, LostFacts(texts.lost));
  headed(words::kQuestionedLines, QuestionedLines(logs, participant, texts, ShownCallsign));
  headed(words::kCopiedWrongLines, CopiedWrongLines(logs, participant, ShownCallsign));
  if (logs.rulings) headed(words::kRulingsHeading, LineRulings(logs, participant));
  return page + std::string(kPageEnd);
}

}  // namespace

CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                          const LogTexts& texts) {
  return {ReportText(logs, participant, log, texts), ReportPage(logs, participant, log, texts)};
}

}  // namespace contest
