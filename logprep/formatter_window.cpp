#include "logprep/formatter_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/design.h"
#include "desktop/program_icon.h"
#include "desktop/window_dialogue.h"

namespace logprep {
namespace {

constexpr QSize kOuterSize{693, 410};

// Character heights of the design, in pixels at 96 dpi.
constexpr int kWindowFontHeight = 11;
constexpr int kControlFontHeight = 13;

}  // namespace

TForm1::TForm1() {
  BindTitle(state_.title);
  setWindowIcon(desktop::ProgramIcon(QStringLiteral("logprep")));
  resize(desktop::ClientSizeFor(kOuterSize));
  desktop::SetBackground(*this, desktop::kSilver);
  setFont(desktop::DesignFont(kWindowFontHeight, false));

  const QFont bold = desktop::DesignFont(kControlFontHeight, true);
  // In tab order.
  Button1 = AddButton("Button1", "Begin", {24, 320, 193, 41}, bold, [this] { Button1Click(); });
  Memo1 = AddPane("Memo1", state_.report, {8, 24, 657, 289}, bold);
  Button2 = AddButton("Button2", "Save", {272, 328, 185, 33}, bold, [this] { Button2Click(); });
  Button3 = AddButton("Button3", "Exit", {504, 328, 177, 33}, bold, [this] { Button3Click(); });
  desktop::SetBackground(*Memo1, desktop::kMoneyGreen);
  Refresh();
}

// The pane shows a new text from its start with nothing selected, so a loaded report is seen
// from its first line once the window catches up before the instruction.
void TForm1::Button1Click() {
  desktop::WindowDialogue dialogue(*this, &OpenDialog1, nullptr);
  Begin(state_, dialogue);
}

void TForm1::Button2Click() {
  desktop::WindowDialogue dialogue(*this, nullptr, &SaveDialog1);
  Save(state_, dialogue);
}

void TForm1::Button3Click() { close(); }

}  // namespace logprep
