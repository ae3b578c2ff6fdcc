#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace desktop {

// The question dialog: the caption as its title, the prompt wrapped above a one-line field
// that starts with the given value, all of it selected; OK and Cancel.
class InputQueryDialog : public QDialog {
 public:
  static constexpr int kMaxLength = 255;

  InputQueryDialog(QWidget* parent, const QString& caption, const QString& prompt,
                   const QString& value);
  QString Value() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* field_;
};

// Asks modally. True and the typed text in `value` on OK or Enter; false and `value`
// unchanged on Cancel, Escape or the close box.
bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value);

}  // namespace desktop
