#pragma once

#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qsotally {

// The calculator's one window: the report, zone and club panes, the callsign and totals
// fields, the open-and-score button and Exit. Its texts live in a CalculatorState that a
// scoring run reads and writes; the controls show it.
class TForm1 : public desktop::Form {
 public:
  // Result files of every run go to `results`.
  explicit TForm1(ResultFolder results);

  const CalculatorState& state() const { return state_; }

 private:
  void Button1Click();
  void Button2Click();

  CalculatorState state_;
  ResultFolder results_;
  desktop::OpenDialog OpenDialog1;

  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QPushButton* Button2;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
};

}  // namespace qsotally
