#pragma once

#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "desktop/window_dialogue.h"
#include "logprep/formatter.h"
#include "program_shell/operator_dialogue.h"

namespace logprep {

// The formatter's one window (the design's Form1): the report pane, Begin, Save and Exit.
// Its texts live in a FormatterState that Begin and Save read and write; the controls show it.
class FormatterWindow : public desktop::Form {
 public:
  // The operator answers in real dialogs.
  FormatterWindow();
  // `dialogue` answers instead of the operator (tests); it outlives the window.
  explicit FormatterWindow(program_shell::OperatorDialogue& dialogue);

  const FormatterState& state() const { return state_; }

 private:
  explicit FormatterWindow(program_shell::OperatorDialogue* dialogue);

  FormatterState state_;
  desktop::OpenDialog open_dialog_;  // remembers the report chosen last
  desktop::SaveDialog save_dialog_;
  desktop::WindowDialogue window_dialogue_;
  program_shell::OperatorDialogue& dialogue_;
};

}  // namespace logprep
