#include "desktop/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "platform/path_text.h"

namespace desktop {
namespace {

// Qt holds a file name in UTF-16 and gives it as UTF-8, which on POSIX is also what
// QFile::encodeName gives; through UTF-8 the name survives on Windows too. Qt's dialog writes
// "/" between folders on every system; the titles and messages that name the file show it as
// the system writes it, "C:\Users\..." on Windows.
std::filesystem::path NativePath(const QString& name) {
  return platform::Utf8ToPath(QDir::toNativeSeparators(name).toStdString());
}

// Our own dialog rather than the desktop's, so the look and the tests do not depend on which
// desktop the program runs under.
std::optional<QString> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                     const QString& preset) {
  QFileDialog dialog(parent);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog splits a name from its folder at "/" alone.
  if (!preset.isEmpty()) dialog.selectFile(QDir::fromNativeSeparators(preset));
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
