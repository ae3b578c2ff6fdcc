/*
 * Lays out the formatter's window from pixel positions at 96 dpi and wires its three buttons. Both
 * public constructors delegate to the pointer one, which settles whose answers count. The handlers
 * for Begin and Save then pass the window's one state and that dialogue on, so the two steps share
 * title and report.
 */
#include "logprep/formatter_window.h"

#include <QPlainTextEdit>

#include "desktop/design.h"
#include "desktop/program_icon.h"

namespace logprep {
namespace {

// Includes the window frame. Qt's resize() takes the size without it, hence ClientSizeFor.
constexpr QSize kOuterSize{693, 410};

// Character heights of the design, in pixels at 96 dpi.
constexpr int kWindowFontHeight = 11;
constexpr int kControlFontHeight = 13;

}  // namespace

FormatterWindow::FormatterWindow() : FormatterWindow(nullptr) {}

FormatterWindow::FormatterWindow(program_shell::OperatorDialogue& dialogue)
    : FormatterWindow(&dialogue) {}

// Null means the window's own dialogs. window_dialogue_ is declared before dialogue_, so it is
// already built when the reference binds to it.
FormatterWindow::FormatterWindow(program_shell::OperatorDialogue* dialogue)
    : window_dialogue_(*this, &open_dialog_, &save_dialog_),
      dialogue_(dialogue != nullptr ? *dialogue : window_dialogue_) {
  setObjectName(QStringLiteral("Form1"));
  BindTitle(state_.title);
  setWindowIcon(desktop::ProgramIcon(QStringLiteral("logprep")));
  resize(desktop::ClientSizeFor(kOuterSize));
  desktop::SetBackground(*this, desktop::kSilver);
  setFont(desktop::DesignFont(kWindowFontHeight, false));

  const QFont bold = desktop::DesignFont(kControlFontHeight, true);
  // In tab order.
  AddButton("Button1", "Begin", {24, 320, 193, 41}, bold, [this] { Begin(state_, dialogue_); });
  QPlainTextEdit* const report = AddPane("Memo1", state_.report, {8, 24, 657, 289}, bold);
  AddButton("Button2", "Save", {272, 328, 185, 33}, bold, [this] { Save(state_, dialogue_); });
  AddButton("Button3", "Exit", {504, 328, 177, 33}, bold, [this] { close(); });
  desktop::SetBackground(*report, desktop::kMoneyGreen);
  Refresh();
}

}  // namespace logprep
