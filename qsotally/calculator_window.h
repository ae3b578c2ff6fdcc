#pragma once

#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "desktop/window_dialogue.h"
#include "program_shell/operator_dialogue.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"

namespace qsotally {

// The calculator's one window (the design's Form1): the report, zone and club panes, the
// callsign and totals fields, the open-and-score button and Exit. Its texts live in a
// CalculatorState that a scoring run reads and writes; the controls show it.
class CalculatorWindow : public desktop::Form {
 public:
  // Result files of every run go to `results`; the operator answers in real dialogs.
  explicit CalculatorWindow(ResultFolder results);
  // `dialogue` answers instead of the operator (tests, benchmarks); it outlives the window.
  CalculatorWindow(ResultFolder results, program_shell::OperatorDialogue& dialogue);

  const CalculatorState& state() const { return state_; }

 private:
  CalculatorWindow(ResultFolder results, program_shell::OperatorDialogue* dialogue);
  void OpenAndScore();

  CalculatorState state_;
  ResultFolder results_;
  desktop::OpenDialog open_dialog_;  // remembers the report chosen last
  desktop::WindowDialogue window_dialogue_;
  program_shell::OperatorDialogue& dialogue_;
};

}  // namespace qsotally
