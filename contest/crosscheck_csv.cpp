#include "contest/crosscheck_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "contest/csv_fields.h"
#include "contest/line_verdict.h"
#include "text/cp1251.h"

namespace contest {
namespace {

constexpr std::array<std::string_view, 12> kHeader = {
    "log file", "line",   "callsign",  "worked",     "band",   "mode",
    "time",     "status", "other log", "other line", "detail", "ruling"};

}  // namespace

std::string CrossCheckCsvStart(const CheckedLogs& logs) {
  const auto header = std::span(kHeader).first(logs.rulings ? kHeader.size() : kHeader.size() - 1);
  return std::string(kUtf8ByteOrderMark) + CsvRecord(header, [](std::size_t) { return false; });
}

std::string CrossCheckCsvRows(const CheckedLogs& logs, std::uint32_t participant,
                              std::span<const QsoReading> lines) {
  // Millions of rows: each cell goes straight into the rows, and a text of the log is converted
  // to UTF-8 only when it holds more than ASCII.
  std::string rows;
  const auto log_text = [&rows](std::string_view cp1251) {
    const bool ascii = std::all_of(cp1251.begin(), cp1251.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    AppendCsvField(rows, ascii ? cp1251 : std::string_view(text::Cp1251ToUtf8(cp1251)), true);
    rows += ',';
  };
  const auto number = [&rows](std::uint32_t value) {
    char digits[10];
    rows.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    rows += ',';
  };
  const Participant& log = logs.participants[participant];
  std::string detail;  // Windows-1251
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const QsoReading& reading = lines[i];
    const LinePlace place{participant, i};
    const CheckStatus status = logs.check.Status(place);
    const std::optional<LinePlace> partner = logs.check.Partner(place);
    AppendCsvField(rows, log.log_file, true);
    rows += ',';
    number(log.line_numbers[i]);
    log_text(log.callsign);
    log_text(reading.worked);
    log_text(reading.checkable ? std::string_view(reading.band) : "");
    log_text(reading.checkable ? std::string_view(reading.mode) : "");
    log_text(reading.time);
    log_text(StatusWord(status));
    if (partner) {
      AppendCsvField(rows, logs.participants[partner->log].log_file, true);
      rows += ',';
      number(logs.participants[partner->log].line_numbers[partner->line]);
      DetailOf(logs, place, *partner, detail);
      log_text(detail);
    } else {
      rows += ",,,";
    }
    if (logs.rulings) {
      const Ruling* ruling = LineRuling(logs, place);
      AppendCsvField(rows, ruling ? RulingText(*ruling) : "", true);
      rows += ',';
    }
    rows.back() = '\r';
    rows += '\n';
  }
  return rows;
}

}  // namespace contest
