/*
 * A 10 ms timer looks for the active modal widget and hands each new one to the front action of a
 * queue, which works it with synthetic key events. The timer fires from whichever event loop is
 * running, so the driver must exist, its actions queued in the order the dialogs come, before the
 * tested code blocks in a dialog. Destroying the driver checks that no action is left.
 */
#include "test_support/desktop/modal_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace test_support {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPatienceMilliseconds = 5000;

QWidget& FocusedIn(QWidget& dialog) {
  QWidget* focused = dialog.focusWidget();
  return focused != nullptr ? *focused : dialog;
}

}  // namespace

ModalDriver::ModalDriver() {
  timer_.setInterval(kPollMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ModalDriver::~ModalDriver() { EXPECT_TRUE(Done()) << actions_.size() << " dialogs never came"; }

ModalDriver& ModalDriver::Then(std::function<void(QWidget&)> action) {
  actions_.push_back(std::move(action));
  return *this;
}

void ModalDriver::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (modal == handled_) {
    // Patience counts from the first sight of the dialog, the wait for activation included.
    if (since_handled_.elapsed() < kPatienceMilliseconds) return;
    ADD_FAILURE() << "a dialog stayed open: " << modal->windowTitle().toStdString();
    modal->close();
    return;
  }
  // A QPointer turns null when its dialog is destroyed, so a new dialog at the same address still
  // counts as new.
  handled_ = modal;
  since_handled_.start();
  // As for an operator, the dialog is the active window, so its field has the keyboard focus.
  modal->activateWindow();
  if (!QTest::qWaitForWindowActive(modal)) ADD_FAILURE() << "a dialog never became active";
  if (actions_.empty()) {
    ADD_FAILURE() << "an unexpected dialog: " << modal->windowTitle().toStdString();
    modal->close();
    return;
  }
  // Moved to a local first, because pop_front destroys the queue's element before the action runs.
  const auto action = std::move(actions_.front());
  actions_.pop_front();
  action(*modal);
}

void Type(QWidget& widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair at i = 0 gives length 2, so both units go in one event and the loop resumes
    // at 2; a high surrogate at the very end goes alone.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &widget, Qt::Key_unknown, character, Qt::NoModifier);
    i += length - 1;
  }
}

std::function<void(QWidget&)> TypeAndEnter(const QString& text) {
  return [text](QWidget& dialog) {
    QWidget& field = FocusedIn(dialog);
    Type(field, text);
    QTest::keyClick(&field, Qt::Key_Return);
  };
}

std::function<void(QWidget&)> ChooseFile(const QString& path) {
  return [path](QWidget& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr) << "not a file dialog";
    name->selectAll();
    Type(*name, path);
    // The list of completions that typing opened would take the Enter itself.
    if (name->completer() != nullptr) name->completer()->popup()->hide();
    QTest::keyClick(name, Qt::Key_Return);
  };
}

std::function<void(QWidget&)> Press(Qt::Key key) {
  return [key](QWidget& dialog) { QTest::keyClick(&FocusedIn(dialog), key); };
}

std::function<void(QWidget&)> ReadBox(std::function<void(const QMessageBox&)> read) {
  return [read = std::move(read)](QWidget& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    // A failed ASSERT leaves only this lambda: Enter is not pressed, and Poll closes the dialog
    // once its patience ends.
    ASSERT_NE(box, nullptr) << "not a message box";
    read(*box);
    QTest::keyClick(&FocusedIn(dialog), Qt::Key_Return);
  };
}

}  // namespace test_support
