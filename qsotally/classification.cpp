#include "qsotally/classification.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "qsotally/column_picker.h"
#include "qsotally/exact_arithmetic.h"
#include "qsotally/report_line_error.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace qsotally {
namespace {

// Character codes a position must have; positions are compared as unsigned bytes, so
// Cyrillic letters rank above the digits as Latin letters do.
struct CharRange {
  unsigned char low;
  unsigned char high;
};

// A position past the end of a code reads as this.
constexpr unsigned char kPastTheEnd = '\0';
constexpr unsigned char kHighestByte = 0xFF;

constexpr CharRange kAny{'\0', kHighestByte};
// Digits, the blank, the signs "!" to "/", control characters, and a position past the end.
constexpr CharRange kUpToNine{'\0', '9'};
constexpr CharRange kDigit{'0', '9'};
constexpr CharRange kDigitOrAbove{'0', kHighestByte};
// ";" to "@", and every Latin and Cyrillic letter.
constexpr CharRange kAboveColon{';', kHighestByte};
// Every Latin and Cyrillic letter, and the signs above "Z".
constexpr CharRange kLetter{'A', kHighestByte};

// The ranges of code positions 1 to 5.
using Shape = std::array<CharRange, 5>;

// 599, 5/9: a signal report, worth flat points and naming no zone or club.
constexpr Shape kSignalReport{kDigit, kUpToNine, kDigit, kAny, kAny};
// RADIOCLUB: a club's name, worth flat points.
constexpr Shape kClubName{kAboveColon, kAboveColon, kAboveColon, kAny, kAny};
// 12001, 12-45: a zone number and figures, worth the zone distance.
constexpr Shape kZoneNumber{kDigit, kUpToNine, kUpToNine, kDigitOrAbove, kUpToNine};
// 15ABCD: a zone number and a club, worth the zone distance.
constexpr Shape kZoneAndClub{kUpToNine, kUpToNine, kLetter, kAny, kAny};

constexpr std::string_view kNoClubOfSignalReport = "           ";  // 11 blanks
constexpr std::string_view kNoClubOfZoneNumber = "      ";         // 6 blanks
constexpr std::string_view kNoZone = "             ";              // 13 blanks
// Left in the zone and club panes on the line whose zone number fails to convert.
constexpr std::string_view kPendingEntry = "                          ";  // 26 blanks

constexpr std::int64_t kFlatPoints = 5;

bool HasShape(std::string_view code, const Shape& shape) {
  for (std::size_t position = 0; position < shape.size(); ++position) {
    const unsigned char c =
        position < code.size() ? static_cast<unsigned char>(code[position]) : kPastTheEnd;
    if (c < shape[position].low || c > shape[position].high) return false;
  }
  return true;
}

// The first two characters spell the zone; StrToInt's error is the operator's message.
std::int32_t ZoneNumber(std::string_view code) { return text::StrToInt(code.substr(0, 2)); }

// 64 bits hold the difference of any two 32-bit zones, so the distance never wraps.
std::int64_t ZoneDistance(std::int32_t zone, std::int32_t own_zone) {
  const std::int64_t distance = std::llabs(std::int64_t{zone} - std::int64_t{own_zone});
  return distance == 0 ? 1 : distance;
}

Classification ZoneReport(std::string_view code, std::int32_t own_zone, std::string club) {
  const std::int32_t zone = ZoneNumber(code);
  return {.points = ZoneDistance(zone, own_zone),
          .zone = text::IntToStr(zone),
          .club = std::move(club)};
}

}  // namespace

Classification ClassifyReport(std::string_view code, std::int32_t own_zone,
                              const Classification& previous) {
  // The shapes are tried in this order, a later match replacing an earlier one. Only a signal
  // report and a zone number can both hold (12345), and the zone number's values stand.
  Classification result = previous;
  if (HasShape(code, kSignalReport)) {
    result = {.points = kFlatPoints,
              .zone = std::string(kNoZone),
              .club = std::string(kNoClubOfSignalReport)};
  }
  if (HasShape(code, kClubName)) {
    result = {.points = kFlatPoints,
              .zone = std::string(kNoZone),
              .club = std::string(code.substr(0, 7))};
  }
  if (HasShape(code, kZoneNumber)) {
    result = ZoneReport(code, own_zone, std::string(kNoClubOfZoneNumber));
  }
  if (HasShape(code, kZoneAndClub)) {
    result = ZoneReport(code, own_zone, std::string(code.substr(2, 7)));
  }
  return result;
}

// One pass over the codes: each line's classification is found from its code and the previous
// line's, and handed to the panes and the report as it is found.
std::int64_t ScoreLines(CodedReport& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone) {
  const text::LineDocument& codes = report.Codes();
  const auto lines = static_cast<std::size_t>(codes.LineCount());
  report.Reserve(lines);
  zones.Reserve(lines);
  clubs.Reserve(lines);
  std::int64_t total_points = 0;
  Classification classification;
  int scored = 0;           // lines that were scored
  bool classified = false;  // whether the line at hand has its classification
  try {
    codes.ForEachLine([&](std::string_view line, bool line_break_follows) {
      classified = false;
      classification = ClassifyReport(line.substr(0, kCodeLength), own_zone, classification);
      classified = true;
      total_points = AddExact(total_points, classification.points);
      const std::uint32_t zone = zones.AppendLine(classification.zone, line_break_follows);
      const std::uint32_t club = clubs.AppendLine(classification.club, line_break_follows);
      report.AnnotateLine(classification.points, zone, club);
      ++scored;
    });
  } catch (const text::Error& error) {
    // The failing line: its code stays; its entries show the blanks that stand in them while
    // the code is read, or the values it was given. Later lines stay as they were.
    int line_number = 0;
    codes.ForEachLine([&](std::string_view line, bool line_break_follows) {
      if (line_number++ < scored) return;
      const bool failing = line_number - 1 == scored;
      const auto entry = [&](std::string_view value) {
        if (!failing) return line;
        return classified ? value : kPendingEntry;
      };
      zones.AppendLine(entry(classification.zone), line_break_follows);
      clubs.AppendLine(entry(classification.club), line_break_follows);
    });
    throw ReportLineError(error, scored + 1, scored + 1);
  }
  return total_points;
}

// The report is scored as a coded report of its own text, which then becomes the scored text,
// also when the pass stops at a line that fails.
std::int64_t ScoreLines(text::LineDocument& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone) {
  CodedReport coded(report, zones, clubs);
  const auto show_scored = [&] { report.AdoptText(coded.Text()); };
  try {
    const std::int64_t total_points = ScoreLines(coded, zones, clubs, own_zone);
    show_scored();
    return total_points;
  } catch (...) {
    show_scored();
    throw;
  }
}

}  // namespace qsotally
