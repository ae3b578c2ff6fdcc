#include "contest/crosscheck_csv.h"

#include <array>

#include "contest/csv_fields.h"
#include "contest/line_verdict.h"
#include "text/cp1251.h"

namespace contest {
namespace {

constexpr std::array<std::string_view, 11> kHeader = {
    "log file", "line",   "callsign",  "worked",     "band",  "mode",
    "time",     "status", "other log", "other line", "detail"};

bool IsNumberColumn(std::size_t column) {
  return kHeader[column] == "line" || kHeader[column] == "other line";
}

}  // namespace

std::string CrossCheckCsvStart() {
  return std::string(kUtf8ByteOrderMark) + CsvRecord(kHeader, [](std::size_t) { return false; });
}

std::string CrossCheckCsvRows(const CheckedLogs& logs, std::uint32_t participant,
                              std::span<const QsoReading> lines) {
  const std::string callsign = text::Cp1251ToUtf8(logs.participants[participant].callsign);
  std::string rows;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const QsoReading& reading = lines[i];
    LineVerdict verdict = VerdictOf(logs, {participant, i});
    const std::array<std::string, kHeader.size()> cells = {
        std::move(verdict.log_file),
        std::move(verdict.line),
        callsign,
        text::Cp1251ToUtf8(reading.worked),
        text::Cp1251ToUtf8(reading.checkable ? reading.band : ""),
        text::Cp1251ToUtf8(reading.checkable ? reading.mode : ""),
        text::Cp1251ToUtf8(reading.time),
        std::move(verdict.status),
        std::move(verdict.other_log),
        std::move(verdict.other_line),
        std::move(verdict.detail)};
    rows += CsvRecord(cells, [](std::size_t column) { return !IsNumberColumn(column); });
  }
  return rows;
}

}  // namespace contest
