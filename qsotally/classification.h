#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qsotally/coded_pane.h"
#include "qsotally/coded_report.h"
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

// Classifies every line of the report's codes, gives the empty zone and club panes (those the
// report was made with) a line for each code line holding its zone and club value, scores the
// report's lines, and returns the total QSO points. A line that fails throws ReportLineError
// with the failure's message and, for both its lines, that line of the codes: the conversion
// error of a zone number, or "Integer overflow" should the exact sum not fit in 64 bits. When a
// zone number fails to convert, the lines before it are scored, its zone and club entries hold
// 26 blanks, and it and the later lines keep the codes' text.
std::int64_t ScoreLines(CodedReport& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone);

// The same for a report pane that holds the codes as text: its lines become the scored lines,
// each the report line, 10 blanks, the points, 6 blanks, the club value, 4 blanks, the zone
// value.
std::int64_t ScoreLines(text::LineDocument& report, CodedPane& zones, CodedPane& clubs,
                        std::int32_t own_zone);

}  // namespace qsotally
