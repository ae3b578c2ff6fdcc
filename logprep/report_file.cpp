#include "logprep/report_file.h"

#include <string>

#include "logprep/report_formatting.h"
#include "text/line_document.h"
#include "text/path_text.h"
#include "text/text_file.h"

namespace logprep {

std::optional<std::size_t> FormatReportFile(const std::filesystem::path& raw,
                                            const std::filesystem::path& formatted,
                                            std::optional<text::Encoding> encoding) {
  const FormattedReport report = FormatReport(text::ReadNormalisedText(
      raw, text::PathToUtf8(raw), text::LineDocument::kCapacity, encoding));
  text::WriteFileReplacing(formatted, text::PathToUtf8(formatted), report.text);
  return report.cabrillo_qso_lines;
}

}  // namespace logprep
