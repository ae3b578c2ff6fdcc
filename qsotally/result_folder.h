#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "text/line_document.h"

namespace qsotally {

// Where the names the calculator builds ("C:\Ball_OSO.cbr", "C:\" + callsign + "_itog.cbr  ")
// land on this system: "C:\" is a folder, by default drive_c in the home folder, created
// when the first result file is written.
class ResultFolder {
 public:
  explicit ResultFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // drive_c in the home folder: $HOME on POSIX, the user's profile (%USERPROFILE%) on Windows,
  // where an ordinary user may not create files in the real "C:\".
  static ResultFolder InHome();

  // The file a name as built (Windows-1251) stands for: "C:\" and trailing blanks dropped,
  // converted to the file system's encoding, inside the folder. Nothing when the rest cannot
  // name a file of its own there (empty, or holding / \ : * ? " < > | or a control character).
  std::optional<std::filesystem::path> FileFor(std::string_view name_as_built) const;

  // Saves the pane under the name as built, creating the folder first when needed. Throws
  // text::Error "Cannot create file <name as built>" when the name cannot name a file in the
  // folder or the file cannot be created, and the save's own errors.
  void Save(const text::LineDocument& pane, std::string_view name_as_built) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace qsotally
