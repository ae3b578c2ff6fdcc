#include "desktop/pane.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "desktop/screen_text.h"

namespace desktop {
namespace {

// The raw text keeps no-break spaces (toPlainText would turn them into blanks); its paragraph
// separators, and the line separators Shift+Enter types, are the operator's line breaks.
std::string TypedDocumentText(const QTextDocument& document) {
  QString typed = document.toRawText();
  typed.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  typed.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return TypedText(typed);
}

}  // namespace

Pane::Pane(QPlainTextEdit& widget, text::LineDocument& document)
    : widget_(widget), document_(document) {}

void Pane::Show() {
  if (shown_revision_ == document_.Revision()) return;
  // CR LF, like the lone CR and LF a document may hold, becomes a paragraph break.
  widget_.setPlainText(ScreenText(document_.Text()));
  shown_revision_ = document_.Revision();
}

void Pane::Take() {
  QTextDocument& shown = *widget_.document();
  if (!shown.isModified()) return;
  document_.SetText(TypedDocumentText(shown));
  shown.setModified(false);
  shown_revision_ = document_.Revision();
}

}  // namespace desktop
