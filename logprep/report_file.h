#pragma once

#include <filesystem>

namespace logprep {

// Loads the raw report, normalises its separators and saves the result, with the pane's load
// and save and their errors (text::Error), but on the flat text: no window needs its lines.
void NormaliseReportFile(const std::filesystem::path& raw, const std::filesystem::path& formatted);

}  // namespace logprep
