#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// Called with each line of a formatted report, as it stands in the finished text.
using FormattedLineVisit = std::function<void(std::string_view line)>;

// What FormatReport makes of a Cabrillo log, in one walk over the log that also hands each
// resulting line to `visit`, in order; gives how many lines were kept.
std::size_t FormatCabrilloLogInPlace(std::string& log, const FormattedLineVisit& visit);

}  // namespace formatting
