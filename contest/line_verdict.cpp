/*
 * Turns the place of a checked line, a log index and a line index in that log, into the texts
 * reported about it. VerdictOf fills the fields and calls DetailOf only when the check names a
 * partner. DetailOf works in Windows-1251, and VerdictOf converts its result to UTF-8.
 */
#include "contest/line_verdict.h"

#include <optional>

#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

std::string LineNumber(const CheckedLogs& logs, LinePlace place) {
  return text::IntToStr(std::int64_t(logs.participants[place.log].line_numbers[place.line]));
}

}  // namespace

LineVerdict VerdictOf(const CheckedLogs& logs, LinePlace place) {
  LineVerdict verdict;
  verdict.log_file = logs.participants[place.log].log_file;
  verdict.line = LineNumber(logs, place);
  verdict.status = std::string(StatusWord(logs.check.Status(place)));
  if (const std::optional<LinePlace> partner = logs.check.Partner(place)) {
    verdict.other_log = logs.participants[partner->log].log_file;
    verdict.other_line = LineNumber(logs, *partner);
    std::string detail;
    DetailOf(logs, place, *partner, detail);
    verdict.detail = text::Cp1251ToUtf8(detail);
  }
  return verdict;
}

void DetailOf(const CheckedLogs& logs, LinePlace place, LinePlace partner, std::string& detail) {
  // Cleared first, so that a buffer reused from line to line keeps nothing of the line before, and
  // a status other than the two below leaves it empty.
  detail.clear();
  switch (logs.check.Status(place)) {
    case CheckStatus::kBustedCall:
      detail += logs.participants[partner.log].callsign;
      break;
    case CheckStatus::kBustedExchange:
      detail.append("logged ")
          .append(logs.check.ReceivedExchange(place))
          .append(", sent ")
          .append(logs.check.SentExchange(partner));
      break;
    default:
      break;
  }
}

}  // namespace contest
