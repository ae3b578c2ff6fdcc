#pragma once

#include <QApplication>
#include <QString>

#include "desktop/qt_translation.h"
#include "messages/catalogue.h"
#include "program_shell/language.h"

class QWidget;

namespace desktop {

// The program's application object: the title comes from the executable's name, Qt's own
// texts are in the user's language unless another is given, and closing the one main window
// ends the program.
class Application {
 public:
  Application(int& argc, char** argv,
              messages::Language qt_language = program_shell::UserLanguage());

  // Shows the main window and runs the event loop until it is closed; the exit code.
  int Run(QWidget& main_window);

 private:
  QApplication application_;
  QtTranslation qt_translation_;
};

// The program's title, for the boxes that carry it.
QString ApplicationTitle();

}  // namespace desktop
