/*
 * Binds widgets to texts the caller owns and runs button handlers between two transfers. A click
 * first moves typing from the widgets into the documents and strings, then the handler works on
 * those alone, and a refresh copies back what changed. Panes, fields and the title are held by
 * reference or pointer, so the bound texts must outlive their use here. A failed handler is
 * refreshed too, before its message appears.
 */
#include "desktop/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <exception>

#include "desktop/design.h"
#include "desktop/message_boxes.h"

namespace desktop {

Form::Form() : QWidget(nullptr) {}

void Form::Refresh() {
  for (const auto& pane : panes_) pane->Show();
  for (Field& field : fields_) field.Show();
  // An empty shown_title_ differs from every string, so the first refresh after BindTitle sets the
  // title.
  if (title_ != nullptr && shown_title_ != *title_) {
    setWindowTitle(QString::fromUtf8(*title_));
    shown_title_ = *title_;
  }
}

void Form::TakeEdits() {
  for (const auto& pane : panes_) pane->Take();
  for (Field& field : fields_) field.Take();
}

void Form::BindTitle(std::string& title) { title_ = &title; }

QPlainTextEdit* Form::AddPane(const char* name, text::LineDocument& document, QRect place,
                              const QFont& font) {
  auto* widget = new QPlainTextEdit(this);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  widget->setFont(font);
  // A permanent bar keeps the wrapping width constant while lines arrive.
  widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  widget->setTabChangesFocus(true);
  panes_.push_back(std::make_unique<Pane>(*widget, document));
  panes_.back()->Show();
  return widget;
}

QLineEdit* Form::AddField(const char* name, std::string& value, QRect place, const QFont& font) {
  auto* widget = new QLineEdit(this);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  widget->setFont(font);
  fields_.emplace_back(*widget, value);
  fields_.back().Show();
  return widget;
}

QLabel* Form::AddLabel(const char* name, const char* caption, QPoint place, const QFont& font) {
  auto* label = new QLabel(QString::fromUtf8(caption), this);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->move(place);
  // The size comes from the caption in the current font, so the font has to be set first.
  label->adjustSize();
  return label;
}

QPushButton* Form::AddButton(const char* name, const char* caption, QRect place, const QFont& font,
                             std::function<void()> on_click) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setFont(font);
  // Never the window's default button: Enter in a field must not start a handler.
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this,
          [this, handler = std::move(on_click)] { Click(handler); });
  return button;
}

void Form::PutCursorAfterErrorBox(const text::LineDocument& document, int line) {
  for (const auto& pane : panes_) {
    // Documents are matched by address, not content. With no match nothing is stored; if several
    // panes show the document, the last one wins. The raw pointer stays valid when panes_ grows,
    // because each pane lives in its own allocation.
    if (pane->Shows(document)) cursor_after_error_box_ = CursorPlace{pane.get(), line};
  }
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Show events also come when a hidden window returns; it then keeps the place the operator gave
  // it.
  if (shown_before_) return;
  shown_before_ = true;
  Refresh();
  CentreOnScreen(*this);
}

void Form::Click(const std::function<void()>& handler) {
  TakeEdits();
  // A place left by an earlier click must not move the cursor after this one's failure.
  cursor_after_error_box_.reset();
  try {
    handler();
  } catch (const std::exception& error) {
    // Changes made before the failure are shown first, so the line number is applied to the
    // current text; a pane still filling keeps the number until its last step.
    Refresh();
    ShowErrorBox(this, error.what());
    if (cursor_after_error_box_) {
      cursor_after_error_box_->pane->PutCursorOnLine(cursor_after_error_box_->line);
    }
    return;
  }
  Refresh();
}

}  // namespace desktop
