#include "logprep/report_file.h"

#include <string>

#include "logprep/separators.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace logprep {

void NormaliseReportFile(const std::filesystem::path& raw, const std::filesystem::path& formatted,
                         std::optional<text::Encoding> encoding) {
  std::string report =
      text::ReadNormalisedText(raw, raw.string(), text::LineDocument::kCapacity, encoding);
  NormaliseSeparatorsInPlace(report);
  text::WriteFileReplacing(formatted, formatted.string(), report);
}

}  // namespace logprep
