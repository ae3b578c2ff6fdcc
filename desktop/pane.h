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
  // Takes the operator's edits into the document. An untouched control leaves the document
  // alone, so its bytes read back exactly, lone CR and LF included.
  void Take();
  // True while the control is still receiving the lines of the last Show.
  bool Filling() const { return fill_.isActive(); }

 private:
  // The next lines of the pending text, starting with the line break before them.
  QString NextStep();
  void ShowNextStep();
  void FinishFilling();

  QPlainTextEdit& widget_;
  text::LineDocument& document_;
  std::optional<std::uint64_t> shown_revision_;
  QString pending_;
  qsizetype pending_from_ = 0;
  QTimer fill_;
};

}  // namespace desktop
