#include "desktop/pane.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "desktop/screen_text.h"

namespace desktop {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The raw text keeps no-break spaces (toPlainText would turn them into blanks); its paragraph
// separators, and the line separators Shift+Enter types, are the operator's line breaks.
std::string TypedDocumentText(const QTextDocument& document) {
  QString typed = document.toRawText();
  typed.replace(QChar::ParagraphSeparator, kLineBreak);
  typed.replace(QChar::LineSeparator, kLineBreak);
  return TypedText(typed);
}

}  // namespace

Pane::Pane(QPlainTextEdit& widget, text::LineDocument& document)
    : widget_(widget), document_(document) {
  QObject::connect(&fill_, &QTimer::timeout, &widget_, [this] { ShowNextStep(); });
}

void Pane::Show() {
  if (shown_revision_ == document_.Revision()) return;
  shown_revision_ = document_.Revision();
  pending_ = ScreenText(document_.Text());
  pending_from_ = 0;
  // CR LF, like the lone CR and LF a document may hold, becomes a paragraph break.
  widget_.setPlainText(NextStep());
  if (pending_from_ == pending_.size()) {
    FinishFilling();
    return;
  }
  widget_.setReadOnly(true);
  widget_.document()->setUndoRedoEnabled(false);
  fill_.start(0);
}

void Pane::Take() {
  QTextDocument& shown = *widget_.document();
  if (!shown.isModified()) return;
  document_.SetText(TypedDocumentText(shown));
  shown.setModified(false);
  shown_revision_ = document_.Revision();
}

QString Pane::NextStep() {
  // A step ends right before the line break after its last line; every step after the first
  // begins with the line break that ended the one before.
  qsizetype end = pending_from_ == 0 ? 0 : pending_from_ + kLineBreak.size();
  for (int line = 0; line < kLinesPerStep; ++line) {
    end = pending_.indexOf(kLineBreak, end);
    if (end < 0) {
      end = pending_.size();
      break;
    }
    if (line + 1 < kLinesPerStep) end += kLineBreak.size();
  }
  QString step = pending_.mid(pending_from_, end - pending_from_);
  pending_from_ = end;
  return step;
}

void Pane::ShowNextStep() {
  QTextCursor end(widget_.document());
  end.movePosition(QTextCursor::End);
  end.insertText(NextStep());
  widget_.document()->setModified(false);
  if (pending_from_ == pending_.size()) FinishFilling();
}

void Pane::FinishFilling() {
  fill_.stop();
  pending_ = QString();
  widget_.document()->setUndoRedoEnabled(true);
  widget_.setReadOnly(false);
}

}  // namespace desktop
