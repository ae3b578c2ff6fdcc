#include "qsotally/calculator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <initializer_list>
#include <utility>

#include "desktop/design.h"
#include "desktop/program_icon.h"
#include "desktop/window_dialogue.h"

namespace qsotally {
namespace {

// Two blanks stand between "специально" and "отформатир.".
constexpr const char* kTitle =
    "Редактор для подсчёта очков за тест \"Велимор клубов\" по специально  отформатир. отчёту.";
constexpr QSize kOuterSize{726, 578};

// Character heights of the design, in pixels at 96 dpi.
constexpr int kWindowFontHeight = 11;
constexpr int kControlFontHeight = 13;
constexpr int kCallsignFontHeight = 24;
constexpr int kCallLabelFontHeight = 16;
constexpr int kScoreFontHeight = 19;

}  // namespace

TForm1::TForm1(ResultFolder results) : results_(std::move(results)) {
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
  Memo1 = AddPane("Memo1", state_.report, {16, 8, 617, 225}, normal);
  Button1 = AddButton("Button1", "Открыть отформ.отчёт", {16, 448, 209, 73}, normal,
                      [this] { Button1Click(); });
  Button2 = AddButton("Button2", "Exit", {272, 472, 137, 49}, normal, [this] { Button2Click(); });
  Edit1 = AddField("Edit1", state_.total_points, {152, 336, 121, 24}, normal);
  Edit2 = AddField("Edit2", state_.callsign, {24, 272, 233, 37}, callsign);
  Memo2 = AddPane("Memo2", state_.zones, {376, 264, 137, 185}, normal);
  Memo3 = AddPane("Memo3", state_.clubs, {536, 264, 129, 177}, normal);
  Edit3 = AddField("Edit3", state_.zones_worked, {240, 384, 121, 24}, normal);
  Edit4 = AddField("Edit4", state_.clubs_worked, {240, 424, 121, 24}, normal);
  Edit5 = AddField("Edit5", state_.total_score, {544, 488, 177, 32}, score);
  for (QWidget* green :
       std::initializer_list<QWidget*>{Memo1, Memo2, Memo3, Edit1, Edit2, Edit3, Edit4, Edit5}) {
    desktop::SetBackground(*green, desktop::kMoneyGreen);
  }

  Label1 = AddLabel("Label1", "Очки  за  QSO:", {8, 336}, normal);
  Label2 = AddLabel("Label2", "Зоны", {392, 240}, normal);
  Label3 = AddLabel("Label3", "Клубы", {552, 240}, normal);
  Label4 = AddLabel("Label4", "Call", {104, 240}, call_label);
  Label5 = AddLabel("Label5", "Отработано условных зон:", {16, 384}, normal);
  Label6 = AddLabel("Label6", "Отработано клубов:", {48, 424}, normal);
  Label7 = AddLabel("Label7", "Итог очков:", {416, 496}, score);
  Refresh();
}

void TForm1::Button1Click() {
  desktop::WindowDialogue dialogue(*this, &OpenDialog1, nullptr);
  RunScoring(state_, dialogue, results_);
}

void TForm1::Button2Click() { close(); }

}  // namespace qsotally
