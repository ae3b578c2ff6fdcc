#include "qsotally/classification.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "platform/large_buffer.h"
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

constexpr std::string_view kBeforePoints = "          ";  // 10 blanks
constexpr std::string_view kBeforeClub = "      ";        // 6 blanks
constexpr std::string_view kBeforeZone = "    ";          // 4 blanks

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

void AppendAnnotatedLine(std::string& text, std::string_view line,
                         const Classification& classification) {
  text += line;
  text += kBeforePoints;
  text += text::IntToStr(classification.points);
  text += kBeforeClub;
  text += classification.club;
  text += kBeforeZone;
  text += classification.zone;
}

// The report's new text is built beside it in one pass, line for line, and taken when the pass
// ends, also when it ends at a line whose zone number fails.
std::int64_t ScoreLines(text::LineDocument& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone) {
  // Room for the longest annotation of every line (points are at most 20 characters, a club
  // 11, a zone 13), and for lines that keep the report's text after a failure.
  constexpr std::size_t kLongestAnnotation =
      kBeforePoints.size() + 20 + kBeforeClub.size() + 11 + kBeforeZone.size() + 13;
  const auto lines = static_cast<std::size_t>(report.LineCount());
  std::string annotated;
  platform::ReserveLarge(annotated, report.TextLength() + (kLongestAnnotation + 2) * lines);
  zones.Reserve(lines);
  clubs.Reserve(lines);
  std::int64_t total_points = 0;
  Classification classification;
  int scored = 0;           // lines that were annotated
  bool classified = false;  // whether the line at hand has its classification
  std::exception_ptr failure;
  try {
    report.ForEachLine([&](std::string_view line, bool line_break_follows) {
      classified = false;
      classification = ClassifyReport(line.substr(0, kCodeLength), own_zone, classification);
      classified = true;
      total_points = AddExact(total_points, classification.points);
      zones.AppendLine(classification.zone, line_break_follows);
      clubs.AppendLine(classification.club, line_break_follows);
      AppendAnnotatedLine(annotated, line, classification);
      if (line_break_follows) annotated += "\r\n";
      ++scored;
    });
  } catch (const text::Error& error) {
    failure = std::make_exception_ptr(ReportLineError(error.what(), scored + 1, scored + 1));
    // The failing line: its code stays; its entries show the blanks that stand in them while
    // the code is read, or the values it was given. Later lines stay as they were.
    int line_number = 0;
    report.ForEachLine([&](std::string_view line, bool line_break_follows) {
      if (line_number++ < scored) return;
      annotated += line;
      if (line_break_follows) annotated += "\r\n";
      const bool failing = line_number - 1 == scored;
      const auto entry = [&](std::string_view value) {
        if (!failing) return line;
        return classified ? value : kPendingEntry;
      };
      zones.AppendLine(entry(classification.zone), line_break_follows);
      clubs.AppendLine(entry(classification.club), line_break_follows);
    });
  }
  report.AdoptText(std::move(annotated));
  if (failure) std::rethrow_exception(failure);
  return total_points;
}

}  // namespace qsotally
