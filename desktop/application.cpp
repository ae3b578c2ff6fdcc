#include "desktop/application.h"

#include <QWidget>

#include "program_shell/conventions.h"

namespace desktop {

Application::Application(int& argc, char** argv) : application_(argc, argv) {
  // The application name, unlike the display name, decorates no window title.
  QApplication::setApplicationName(
      QString::fromUtf8(program_shell::TitleFromExecutablePath(argc > 0 ? argv[0] : "")));
}

int Application::Run(QWidget& main_window) {
  main_window.show();
  return QApplication::exec();
}

QString ApplicationTitle() { return QApplication::applicationName(); }

}  // namespace desktop
