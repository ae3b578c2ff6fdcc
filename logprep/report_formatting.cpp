/*
 * Cuts a Cabrillo log down to its QSO lines, then normalises separators; the count is set for a
 * Cabrillo log only.
 */
#include "logprep/report_formatting.h"

#include <utility>

#include "logprep/separators.h"
#include "text/cabrillo.h"

namespace logprep {

FormattedReport FormatReport(std::string text) {
  FormattedReport formatted;
  if (text::IsCabrilloLog(text)) {
    std::size_t count = 0;
    text = text::QsoLinesOf(text, count);
    formatted.cabrillo_qso_lines = count;
  }
  NormaliseSeparatorsInPlace(text);
  formatted.text = std::move(text);
  return formatted;
}

}  // namespace logprep
