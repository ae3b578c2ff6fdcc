#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace desktop {

// The program's application object: the title comes from the executable's name, and closing
// the one main window ends the program.
class Application {
 public:
  Application(int& argc, char** argv);

  // Shows the main window and runs the event loop until it is closed; the exit code.
  int Run(QWidget& main_window);

 private:
  QApplication application_;
};

// The program's title, for the boxes that carry it.
QString ApplicationTitle();

}  // namespace desktop
