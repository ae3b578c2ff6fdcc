#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QMessageBox;
#include <deque>
#include <functional>

namespace test_support {

// Works the modal dialogs that a handler opens, the way an operator would: each queued action
// runs on the next modal widget that appears, from inside the dialog's own event loop. A modal
// widget that appears when no action is left, or that an action did not close within a few
// seconds, is closed and reported as a test failure, so the test fails instead of hanging.
class ModalDriver {
 public:
  ModalDriver();
  ~ModalDriver();

  ModalDriver& Then(std::function<void(QWidget&)> action);
  bool Done() const { return actions_.empty(); }

 private:
  void Poll();

  QTimer timer_;
  std::deque<std::function<void(QWidget&)>> actions_;
  QPointer<QWidget> handled_;
  QElapsedTimer since_handled_;
};

// Types `text` into the widget one character at a time, as a keyboard of any layout would,
// a character outside the Basic Multilingual Plane as one key press.
void Type(QWidget& widget, const QString& text);

// Actions for the dialogs of the desktop layer.
// Types `text` into the dialog's focused field (replacing its selection) and presses Enter.
std::function<void(QWidget&)> TypeAndEnter(const QString& text);
// Types `path` into a file dialog's name field and presses Enter.
std::function<void(QWidget&)> ChooseFile(const QString& path);
// Presses a key on the dialog's focused widget.
std::function<void(QWidget&)> Press(Qt::Key key);
// Hands a message box to `read`, for a test to check what the operator sees, then presses
// Enter on it.
std::function<void(QWidget&)> ReadBox(std::function<void(const QMessageBox&)> read);

}  // namespace test_support
