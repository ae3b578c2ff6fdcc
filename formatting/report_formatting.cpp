#include "formatting/report_formatting.h"

#include <utility>

#include "formatting/separators.h"
#include "text/cabrillo.h"

namespace formatting {

FormattedReport FormatReport(std::string text) {
  FormattedReport formatted;
  if (text::IsCabrilloLog(text)) formatted.cabrillo_qso_lines = text::KeepQsoLines(text);
  NormaliseSeparatorsInPlace(text);
  formatted.text = std::move(text);
  return formatted;
}

}  // namespace formatting
