/*
 * Formats a report from file to file, without a window: load, format, replace.
 */
#include "logprep/report_file.h"

#include <string>

#include "formatting/report_formatting.h"
#include "platform/path_text.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace logprep {

std::optional<std::size_t> FormatReportFile(const std::filesystem::path& raw,
                                            const std::filesystem::path& formatted,
                                            std::optional<text::Encoding> encoding) {
  // The load is complete before the write starts, so both paths may name one file, and a load that
  // throws leaves the output as it was.
  const formatting::FormattedReport report = formatting::FormatReport(text::ReadNormalisedText(
      raw, platform::PathToUtf8(raw), text::LineDocument::kCapacity, encoding));
  text::WriteFileReplacing(formatted, platform::PathToUtf8(formatted), report.text);
  return report.cabrillo_qso_lines;
}

}  // namespace logprep
