#pragma once

#include <optional>
#include <string>

class QLineEdit;

namespace desktop {

// A one-line field showing a Windows-1251 text that handlers read and write.
class Field {
 public:
  Field(QLineEdit& widget, std::string& value);

  // Shows the value, unless the field already shows it.
  void Show();
  // Takes what the operator typed into the value; an untouched field leaves it alone.
  void Take();

 private:
  QLineEdit& widget_;
  std::string& value_;
  std::optional<std::string> shown_;
};

}  // namespace desktop
