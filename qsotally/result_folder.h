#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qsotally/coded_pane.h"
#include "qsotally/coded_report.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace qsotally {

// Whether a name holding / \ : * ? " < > | or a control character, which cannot name a file,
// is refused, or names the file of its safe form (SafeFileName).
enum class UnsafeNames { kRefused, kMadeSafe };

// The name with each character that cannot be in a file name replaced by "-".
std::string SafeFileName(std::string_view name);

// Whether Windows takes the name (Windows-1251) for a device: CON, PRN, AUX, NUL, COM1 to COM9
// or LPT1 to LPT9, in any case, also with an extension or blanks after it.
bool IsReservedByWindows(std::string_view name);

// Where the names the calculator builds ("C:\Ball_OSO.cbr", "C:\" + callsign + "_itog.cbr  ")
// land on this system: "C:\" is a folder, by default drive_c in the home folder, created
// when the first result file is written.
class ResultFolder {
 public:
  explicit ResultFolder(std::filesystem::path folder,
                        UnsafeNames unsafe_names = UnsafeNames::kRefused,
                        text::Durability durability = text::Durability::kSyncEachFile)
      : folder_(std::move(folder)), unsafe_names_(unsafe_names), durability_(durability) {}
  // drive_c in the home folder: $HOME on POSIX, the user's profile (%USERPROFILE%) on Windows,
  // where an ordinary user may not create files in the real "C:\".
  static ResultFolder InHome();
  // That folder as its user writes it: "~/drive_c", on Windows "%USERPROFILE%\drive_c".
  static std::string InHomeAsWritten();
  // A folder that keeps nothing: a run saves no file into it, for a run whose totals alone
  // are wanted.
  static ResultFolder KeepingNothing();

  // The file a name as built (Windows-1251) stands for: "C:\" and trailing blanks dropped,
  // converted to the file system's encoding, inside the folder. Nothing when the rest is
  // empty, or when it cannot name a file and such names are refused.
  std::optional<std::filesystem::path> FileFor(std::string_view name_as_built) const;

  // Saves the pane under the name as built, creating the folder first when needed. Throws
  // text::Error "Cannot create file <name as built>" when the name cannot name a file in the
  // folder or the file cannot be created, and the save's own errors.
  void Save(const text::LineDocument& pane, std::string_view name_as_built) const;
  // The same for panes held coded.
  void Save(const CodedPane& pane, std::string_view name_as_built) const;
  void Save(const CodedReport& report, std::string_view name_as_built) const;
  // The same for bytes that are no pane's.
  void SaveBytes(std::string_view bytes, std::string_view name_as_built) const;

 private:
  std::filesystem::path folder_;
  UnsafeNames unsafe_names_;
  text::Durability durability_;
  bool keeps_files_ = true;

  // The file for the name, its folder created: throws as Save does.
  std::filesystem::path PrepareFile(std::string_view name_as_built) const;
  // Saves what `write_content` hands its sink, as Save does.
  void SaveWritten(const std::function<void(const text::ByteSink&)>& write_content,
                   std::string_view name_as_built) const;
};

}  // namespace qsotally
