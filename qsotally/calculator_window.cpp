/*
 * Lays out the calculator's window at fixed coordinates and ties its controls to the texts of one
 * CalculatorState. The open button hands that state, the dialogue and the result folder to
 * RunScoring, which works on the state and not on the controls. Both public constructors delegate
 * to the private one, where a null dialogue selects the window's own dialogs.
 */
#include "qsotally/calculator_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>
#include <utility>

#include "desktop/design.h"
#include "desktop/program_icon.h"

namespace qsotally {
namespace {

// Two blanks stand between "специально" and "отформатир.".
constexpr const char* kTitle =
    "Редактор для подсчёта очков за тест \"Велимор клубов\" по специально  отформатир. отчёту.";
// This size includes the window frame, while resize() sets the area inside it, hence the
// conversion by ClientSizeFor.
constexpr QSize kOuterSize{726, 578};

// Character heights of the design, in pixels at 96 dpi.
constexpr int kWindowFontHeight = 11;
constexpr int kControlFontHeight = 13;
constexpr int kCallsignFontHeight = 24;
constexpr int kCallLabelFontHeight = 16;
constexpr int kScoreFontHeight = 19;

}  // namespace

CalculatorWindow::CalculatorWindow(ResultFolder results)
    : CalculatorWindow(std::move(results), nullptr) {}

CalculatorWindow::CalculatorWindow(ResultFolder results, program_shell::OperatorDialogue& dialogue)
    : CalculatorWindow(std::move(results), &dialogue) {}

// `window_dialogue_` is built even when another dialogue is given. It points to `open_dialog_`,
// which must stay declared before it in the header, so that it is constructed first and destroyed
// last.
CalculatorWindow::CalculatorWindow(ResultFolder results, program_shell::OperatorDialogue* dialogue)
    : results_(std::move(results)),
      window_dialogue_(*this, &open_dialog_, nullptr),
      dialogue_(dialogue != nullptr ? *dialogue : window_dialogue_) {
  setObjectName(QStringLiteral("Form1"));
  state_.title = kTitle;
  BindTitle(state_.title);
  setWindowIcon(desktop::ProgramIcon(QStringLiteral("qsotally")));
  resize(desktop::ClientSizeFor(kOuterSize));
  desktop::SetBackground(*this, desktop::kSilver);
  setFont(desktop::DesignFont(kWindowFontHeight, false));

  const QFont normal = desktop::DesignFont(kControlFontHeight, true);
  const QFont callsign = desktop::DesignFont(kCallsignFontHeight, true);
  const QFont call_label = desktop::DesignFont(kCallLabelFontHeight, true);
  const QFont score = desktop::DesignFont(kScoreFontHeight, true);

  // In tab order.
  QWidget* const report = AddPane("Memo1", state_.report, {16, 8, 617, 225}, normal);
  // Rectangles are left, top, width and height: this button spans 16 to 225 across and 448 to 521
  // down.
  AddButton("Button1", "Открыть отформ.отчёт", {16, 448, 209, 73}, normal,
            [this] { OpenAndScore(); });
  AddButton("Button2", "Exit", {272, 472, 137, 49}, normal, [this] { close(); });
  QWidget* const total_points = AddField("Edit1", state_.total_points, {152, 336, 121, 24}, normal);
  QWidget* const callsign_field = AddField("Edit2", state_.callsign, {24, 272, 233, 37}, callsign);
  QWidget* const zones = AddPane("Memo2", state_.zones, {376, 264, 137, 185}, normal);
  QWidget* const clubs = AddPane("Memo3", state_.clubs, {536, 264, 129, 177}, normal);
  QWidget* const zones_worked = AddField("Edit3", state_.zones_worked, {240, 384, 121, 24}, normal);
  QWidget* const clubs_worked = AddField("Edit4", state_.clubs_worked, {240, 424, 121, 24}, normal);
  QWidget* const total_score = AddField("Edit5", state_.total_score, {544, 488, 177, 32}, score);
  // Only the panes and the fields are coloured here; the buttons and labels are left out.
  for (QWidget* green : {report, total_points, callsign_field, zones, clubs, zones_worked,
                         clubs_worked, total_score}) {
    desktop::SetBackground(*green, desktop::kMoneyGreen);
  }

  AddLabel("Label1", "Очки  за  QSO:", {8, 336}, normal);
  AddLabel("Label2", "Зоны", {392, 240}, normal);
  AddLabel("Label3", "Клубы", {552, 240}, normal);
  AddLabel("Label4", "Call", {104, 240}, call_label);
  AddLabel("Label5", "Отработано условных зон:", {16, 384}, normal);
  AddLabel("Label6", "Отработано клубов:", {48, 424}, normal);
  AddLabel("Label7", "Итог очков:", {416, 496}, score);
  // Comes after the last control is added, so that none is missed.
  Refresh();
}

// The result of RunScoring is dropped, since the window shows the texts in `state_`; a run that
// the operator cancels needs no handling here.
void CalculatorWindow::OpenAndScore() {
  try {
    RunScoring(state_, dialogue_, results_);
  } catch (const ReportLineError& error) {
    // `pane_line` counts from 1 and the cursor's line from 0: when two lines were scored and the
    // third fails, 3 becomes 2.
    PutCursorAfterErrorBox(state_.report, error.pane_line - 1);
    // Rethrown unchanged, so that the failure still reaches the caller after the cursor has been
    // dealt with.
    throw;
  }
}

}  // namespace qsotally
