#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace formatting {

// What Begin makes of a report's text.
struct FormattedReport {
  std::string text;
  // How many QSO lines were kept when the text was a Cabrillo log; nothing otherwise.
  std::optional<std::size_t> cabrillo_qso_lines;
};

// A Cabrillo log (text::IsCabrilloLog) becomes its QSO lines (text::KeepQsoLines); then, as any
// other text, every run of separators within a line becomes one blank. A second pass over the
// result changes nothing.
FormattedReport FormatReport(std::string text);

}  // namespace formatting
