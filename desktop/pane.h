#pragma once

#include <cstdint>
#include <optional>

#include "text/line_document.h"

class QPlainTextEdit;

namespace desktop {

// A multi-line text control showing a line document. The document is the truth: handlers
// change it freely and the control catches up when the window is refreshed, once, however
// many lines changed; what the operator typed reaches the document before the next handler.
class Pane {
 public:
  Pane(QPlainTextEdit& widget, text::LineDocument& document);

  // Shows the document, unless the control already shows this revision of it.
  void Show();
  // Takes the operator's edits into the document. An untouched control leaves the document
  // alone, so its bytes read back exactly, lone CR and LF included.
  void Take();

 private:
  QPlainTextEdit& widget_;
  text::LineDocument& document_;
  std::optional<std::uint64_t> shown_revision_;
};

}  // namespace desktop
