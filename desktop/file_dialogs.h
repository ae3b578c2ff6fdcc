#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace desktop {

// The open dialog: no filter, no default extension, and a typed name of a file that does not
// exist is accepted. It offers the file chosen last again.
class OpenDialog {
 public:
  // The chosen file's full path, or nothing when the operator cancelled.
  std::optional<std::filesystem::path> Execute(QWidget* parent);

 private:
  QString last_chosen_;
};

// The save dialog: preset with a name, and no question when the chosen file exists.
class SaveDialog {
 public:
  static constexpr int kMaxPresetLength = 260;

  // The chosen file's full path, or nothing when the operator cancelled. `preset` is cut to
  // kMaxPresetLength characters.
  std::optional<std::filesystem::path> Execute(QWidget* parent, const QString& preset);
};

}  // namespace desktop
