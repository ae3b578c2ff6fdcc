#pragma once

#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "logprep/formatter.h"

class QPlainTextEdit;
class QPushButton;

namespace logprep {

// The formatter's one window: the report pane, Begin, Save and Exit. Its texts live in a
// FormatterState that Begin and Save read and write; the controls show it.
class TForm1 : public desktop::Form {
 public:
  TForm1();

  const FormatterState& state() const { return state_; }

 private:
  void Button1Click();
  void Button2Click();
  void Button3Click();

  FormatterState state_;

  QPushButton* Button1;
  desktop::OpenDialog OpenDialog1;
  desktop::SaveDialog SaveDialog1;
  QPlainTextEdit* Memo1;
  QPushButton* Button2;
  QPushButton* Button3;
};

}  // namespace logprep
