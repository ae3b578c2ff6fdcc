/*
 * Carries one text between a line edit and its bound string; shown_ holds the bytes last
 * exchanged, so Show rewrites only on a difference.
 */
#include "desktop/field.h"

#include <QLineEdit>

#include "desktop/screen_text.h"

namespace desktop {

Field::Field(QLineEdit& widget, std::string& value) : widget_(widget), value_(value) {}

void Field::Show() {
  // An empty shown_ equals no string, so the first call writes even an empty value.
  if (shown_ == value_) return;
  widget_.setText(ScreenText(value_));
  shown_ = value_;
}

void Field::Take() {
  if (!widget_.isModified()) return;
  value_ = TypedText(widget_.text());
  widget_.setModified(false);
  shown_ = value_;
}

}  // namespace desktop
