#include "desktop/application.h"

#include <QWidget>
#include <filesystem>

#include "platform/path_text.h"
#include "program_shell/conventions.h"

namespace desktop {

Application::Application(int& argc, char** argv, messages::Language qt_language)
    : application_(argc, argv), qt_translation_(qt_language) {
  // The file name is cut by the platform's rules: on Windows argv[0] is a path with
  // backslashes, in the ANSI code page.
  const std::filesystem::path invoked = argc > 0 ? argv[0] : "";
  // The application name, unlike the display name, decorates no window title.
  QApplication::setApplicationName(QString::fromUtf8(
      program_shell::TitleFromExecutablePath(platform::PathToUtf8(invoked.filename()))));
}

int Application::Run(QWidget& main_window) {
  main_window.show();
  return QApplication::exec();
}

QString ApplicationTitle() { return QApplication::applicationName(); }

}  // namespace desktop
