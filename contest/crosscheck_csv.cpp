/*
 * Builds the cross-check table as CSV text in pieces: Start gives the opening bytes, and RowsOf
 * gives one log's rows, to be appended after it in participant order. Both test the same rulings
 * member, so header and rows agree on whether the last column exists. Cells are written with their
 * trailing comma, and the row's final comma is then turned into the line break.
 */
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

// A text of the log as a cell and the comma after it: converted to UTF-8 only when it holds
// more than ASCII.
void AppendLogText(std::string& rows, std::string_view cp1251) {
  const bool ascii = std::all_of(cp1251.begin(), cp1251.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A converted text is a temporary that lives until this statement ends, so the view of it stays
  // valid during the call.
  AppendCsvField(rows, ascii ? cp1251 : std::string_view(text::Cp1251ToUtf8(cp1251)), true);
  rows += ',';
}

constexpr std::array<std::string_view, 12> kHeader = {
    "log file", "line",   "callsign",  "worked",     "band",   "mode",
    "time",     "status", "other log", "other line", "detail", "ruling"};

}  // namespace

// Only a reference is kept: `logs` must outlive this object, and its participants must keep their
// order, since the cells are indexed by participant.
CrossCheckCsv::CrossCheckCsv(const CheckedLogs& logs) : logs_(logs) {
  log_file_cells_.reserve(logs.participants.size());
  for (const Participant& participant : logs.participants) {
    log_file_cells_.push_back(CsvField(participant.log_file, true) + ',');
  }
}

std::string CrossCheckCsv::Start() const {
  const auto header = std::span(kHeader).first(logs_.rulings ? kHeader.size() : kHeader.size() - 1);
  return std::string(kUtf8ByteOrderMark) + CsvRecord(header, [](std::size_t) { return false; });
}

std::string CrossCheckCsv::RowsOf(std::uint32_t participant,
                                  std::span<const QsoReading> lines) const {
  // Millions of rows: each cell goes straight into the rows.
  std::string rows;
  const auto log_text = [&rows](std::string_view cp1251) { AppendLogText(rows, cp1251); };
  const auto number = [&rows](std::uint32_t value) {
    // Ten digits hold the largest 32-bit value, 4294967295, so the conversion cannot run out of
    // room.
    char digits[10];
    rows.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    rows += ',';
  };
  const Participant& log = logs_.participants[participant];
  std::string callsign_cell;
  AppendLogText(callsign_cell, log.callsign);
  std::string detail;  // Windows-1251
  // `i` indexes both `lines` and the log's line numbers, so the two must run in parallel.
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const QsoReading& reading = lines[i];
    const LinePlace place{participant, i};
    const CheckStatus status = logs_.check.Status(place);
    const std::optional<LinePlace> partner = logs_.check.Partner(place);
    rows += log_file_cells_[participant];
    number(log.line_numbers[i]);
    rows += callsign_cell;
    log_text(reading.worked);
    log_text(reading.checkable ? std::string_view(reading.band) : "");
    log_text(reading.checkable ? std::string_view(reading.mode) : "");
    log_text(reading.time);
    log_text(StatusWord(status));
    if (partner) {
      rows += log_file_cells_[partner->log];
      number(logs_.participants[partner->log].line_numbers[partner->line]);
      DetailOf(logs_, place, *partner, detail);
      log_text(detail);
    } else {
      // Three empty cells stand for other log, other line and detail, keeping later columns in
      // place.
      rows += ",,,";
    }
    if (logs_.rulings) {
      const Ruling* ruling = LineRuling(logs_, place);
      AppendCsvField(rows, ruling ? RulingText(*ruling) : "", true);
      rows += ',';
    }
    // Overwrites the last cell's comma: "a,b," becomes "a,b" and CR, with no empty extra column.
    rows.back() = '\r';
    rows += '\n';
  }
  return rows;
}

}  // namespace contest
