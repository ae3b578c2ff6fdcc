#include "contest/line_verdict.h"

#include <optional>

#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

std::string LineNumber(const CheckedLogs& logs, LinePlace place) {
  return text::IntToStr(std::int64_t(logs.participants[place.log].line_numbers[place.line]));
}

std::string Detail(const CheckedLogs& logs, LinePlace place, LinePlace partner) {
  switch (logs.check.Status(place)) {
    case CheckStatus::kBustedCall:
      return text::Cp1251ToUtf8(logs.participants[partner.log].callsign);
    case CheckStatus::kBustedExchange:
      return "logged " + text::Cp1251ToUtf8(logs.check.ReceivedExchange(place)) + ", sent " +
             text::Cp1251ToUtf8(logs.check.SentExchange(partner));
    default:
      return "";
  }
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
    verdict.detail = Detail(logs, place, *partner);
  }
  return verdict;
}

}  // namespace contest
