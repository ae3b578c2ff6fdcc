#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "text/encoding.h"

namespace logprep {

// Loads the raw report, formats it as Begin does (FormatReport) and saves the result, with the
// pane's load and save and their errors (text::Error), but on the flat text: no window needs
// its lines. The raw report is read in `encoding`, or in the one its bytes tell. Gives how many
// QSO lines were kept when the report was a Cabrillo log.
std::optional<std::size_t> FormatReportFile(const std::filesystem::path& raw,
                                            const std::filesystem::path& formatted,
                                            std::optional<text::Encoding> encoding = std::nullopt);

}  // namespace logprep
