/*
 * Both kinds of message go through one modal box that differs only in icon and text. The public
 * functions prepare the text, Show blocks until the box is closed, and the box centres itself when
 * it appears.
 */
#include "desktop/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "desktop/application.h"
#include "desktop/design.h"
#include "program_shell/conventions.h"

namespace desktop {
namespace {

class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& message)
      : QMessageBox(parent) {
    setWindowTitle(ApplicationTitle());
    setIcon(icon);
    // Messages quote what the operator typed; a '<' in it must not turn them into markup.
    setTextFormat(Qt::PlainText);
    setText(message);
    // The box owns the button it creates; the pointer is kept only to give that button both the
    // Enter and Escape roles.
    QPushButton* ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // The base class handles the event first, so centring works with the box's final size.
    CentreOnScreen(*this);
  }
};

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& message) {
  CentredMessageBox box(parent, icon, message);
  box.exec();
}

}  // namespace

void ShowErrorBox(QWidget* parent, std::string_view message) {
  // The full stop rule works on the UTF-8 bytes, before they become a QString.
  Show(parent, QMessageBox::Critical, QString::fromUtf8(program_shell::WithFullStop(message)));
}

void ShowMessage(QWidget* parent, const QString& message) {
  Show(parent, QMessageBox::NoIcon, message);
}

}  // namespace desktop
