#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qsotally/coded_pane.h"
#include "text/line_document.h"

namespace qsotally {

// What one report code credits; a code that matches no pattern inherits the previous one's.
struct Classification {
  std::int64_t points = 0;
  std::string zone;  // the zone pane's entry
  std::string club;  // the club pane's entry
};

// Throws text::Error (the StrToInt conversion error) when patterns C or D need a zone number
// that the code's first two characters do not spell.
Classification ClassifyReport(std::string_view code, std::int32_t own_zone,
                              const Classification& previous);

// Appends the report line, 10 blanks, the points, 6 blanks, the club value, 4 blanks, the zone
// value to a text.
void AppendAnnotatedLine(std::string& text, std::string_view line,
                         const Classification& classification);

// Classifies every report line, gives the empty zone and club panes a line for each report
// line holding its zone and club value, annotates the report lines, and returns the total QSO
// points. A line that fails throws ReportLineError with the failure's message and, for both its
// lines, that line of `report`: the conversion error of a zone number, or "Integer overflow"
// should the exact sum not fit in 64 bits. When a zone number fails to convert, the lines
// before it are done, its zone and club entries hold 26 blanks, and it and the later lines
// keep the report's text.
std::int64_t ScoreLines(text::LineDocument& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone);

}  // namespace qsotally
