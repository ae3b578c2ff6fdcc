/*
 * Builds a small modal question and hands its text back through a reference. InputQuery creates
 * the dialog on the stack, blocks in exec, and copies the text out only if the dialog was
 * accepted.
 */
#include "desktop/input_query.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/design.h"

namespace desktop {
namespace {

constexpr int kDialogWidth = 360;

}  // namespace

InputQueryDialog::InputQueryDialog(QWidget* parent, const QString& caption, const QString& prompt,
                                   const QString& value)
    : QDialog(parent), field_(new QLineEdit(this)) {
  setWindowTitle(caption);
  auto* label = new QLabel(prompt, this);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);

  // The limit goes in before the text, so a starting value of 300 characters is cut to 255 as
  // well.
  field_->setMaxLength(kMaxLength);
  field_->setText(value);
  field_->selectAll();
  field_->setFocus();

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  // Enter in the field presses the default button and so accepts the dialog.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // Constructed on the dialog, this layout takes over the nested row, and the dialog deletes them
  // with its child widgets.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addLayout(buttons);
  setFixedWidth(kDialogWidth);
}

QString InputQueryDialog::Value() const { return field_->text(); }

void InputQueryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring waits for the show event, when the layout has settled the height; only the width is
  // fixed beforehand.
  CentreOnScreen(*this);
}

bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) {
  InputQueryDialog dialog(parent, caption, prompt, value);
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.Value();
  return true;
}

}  // namespace desktop
