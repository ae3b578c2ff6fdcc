#include "formatting/report_formatting.h"

#include <utility>

#include "formatting/separators.h"
#include "text/cabrillo.h"

namespace formatting {

FormattedReport FormatReport(std::string text) {
  FormattedReport formatted;
  if (text::IsCabrilloLog(text)) {
    formatted.cabrillo_qso_lines = FormatCabrilloLogInPlace(text, [](std::string_view) {});
  } else {
    NormaliseSeparatorsInPlace(text);
  }
  formatted.text = std::move(text);
  return formatted;
}

std::size_t FormatCabrilloLogInPlace(std::string& log, const FormattedLineVisit& visit) {
  // A line is visited once the next one is written: only then is it known whether it is the
  // last, which ends with the text's closing blank. Writing never goes back, so the line
  // stays where it was written. Every kept line begins with its tag, never a separator, so
  // no line is empty and the text needs no run removed at its start.
  std::size_t line_start = 0;
  std::size_t line_length = 0;
  const std::size_t count = text::KeepQsoLines(log, [&](std::string_view line, char* to) {
    if (line_length > 0) visit(std::string_view(log).substr(line_start, line_length));
    line_start = static_cast<std::size_t>(to - log.data());
    line_length = WriteQsoLineNormalised(line, to);
    return line_length;
  });
  if (count == 0) return 0;
  if (log.back() != ' ') log += ' ';
  visit(std::string_view(log).substr(line_start));
  return count;
}

}  // namespace formatting
