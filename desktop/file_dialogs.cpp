#include "desktop/file_dialogs.h"

#include <QFileDialog>

#include "platform/path_text.h"

namespace desktop {
namespace {

// Qt holds a file name in UTF-16 and gives it as UTF-8, which on POSIX is also what
// QFile::encodeName gives; through UTF-8 the name survives on Windows too.
std::filesystem::path NativePath(const QString& name) {
  return platform::Utf8ToPath(name.toStdString());
}

// Our own dialog rather than the desktop's, so the look and the tests do not depend on which
// desktop the program runs under.
std::optional<QString> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                     const QString& preset) {
  QFileDialog dialog(parent);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!preset.isEmpty()) dialog.selectFile(preset);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<std::filesystem::path> OpenDialog::Execute(QWidget* parent) {
  const std::optional<QString> chosen =
      RunFileDialog(parent, QFileDialog::AcceptOpen, last_chosen_);
  if (!chosen) return std::nullopt;
  last_chosen_ = *chosen;
  return NativePath(*chosen);
}

std::optional<std::filesystem::path> SaveDialog::Execute(QWidget* parent, const QString& preset) {
  QString cut = preset.left(kMaxPresetLength);
  if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  const std::optional<QString> chosen = RunFileDialog(parent, QFileDialog::AcceptSave, cut);
  if (!chosen) return std::nullopt;
  return NativePath(*chosen);
}

}  // namespace desktop
