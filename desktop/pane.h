#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "text/line_document.h"

class QPlainTextEdit;

namespace desktop {

// A multi-line text control showing a line document. The document is the truth: handlers
// change it freely and the control catches up when the window is refreshed, once, however
// many lines changed; what the operator typed reaches the document before the next handler.
//
// Each edit of the operator's reaches the document as it is made, the lines it touched and
// no more, so taking typing in costs what was typed, not what the pane holds. Only an edit
// the lines cannot show one for one (a line break within a line, a document with lone CR or
// LF) has the pane read whole before the next handler.
//
// Building the control's text costs a few microseconds a line, so a long document is shown
// in steps from the event loop: the first lines at once, the rest while the window stays
// responsive. Until the last step the control takes no typing, so the operator never edits a
// text that is still arriving.
class Pane {
 public:
  static constexpr int kLinesPerStep = 2000;

  Pane(QPlainTextEdit& widget, text::LineDocument& document);
  Pane(const Pane&) = delete;
  Pane& operator=(const Pane&) = delete;

  // Shows the document, unless the control already shows (or is showing) this revision.
  void Show();
  // Takes the operator's edits into the document, where they have not reached it yet. An
  // untouched control leaves the document alone, so its bytes read back exactly, lone CR and
  // LF included.
  void Take();
  // True while the control is still receiving the lines of the last Show.
  bool Filling() const { return fill_.isActive(); }
  bool Shows(const text::LineDocument& document) const { return &document == &document_; }
  // Puts the cursor at the start of line `line` (from 0) of a document without lone CR or LF,
  // scrolled into view, and the focus on the control: once the lines have arrived, if they
  // are still arriving.
  void PutCursorOnLine(int line);

 private:
  // The next lines of the pending text, starting with the line break before them.
  QString NextStep();
  void ShowNextStep();
  void FinishFilling();
  // The operator changed `added` characters from `position` on, where `removed` stood.
  void TakeEdit(int position, int removed, int added);

  QPlainTextEdit& widget_;
  text::LineDocument& document_;
  std::optional<std::uint64_t> shown_revision_;
  QString pending_;
  qsizetype pending_from_ = 0;
  QTimer fill_;
  bool showing_ = false;  // the control's changes are ours, not the operator's
  // Each block of the control is a piece of the document, so edits can be taken one for one.
  bool one_for_one_ = false;
  int shown_blocks_ = 0;
  bool edited_whole_ = false;       // an edit waits for the pane to be read whole
  std::optional<int> cursor_line_;  // waits for the lines to arrive
};

}  // namespace desktop
