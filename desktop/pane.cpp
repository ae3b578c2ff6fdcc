#include "desktop/pane.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
  QObject::connect(
      widget_.document(), &QTextDocument::contentsChange, &widget_,
      [this](int position, int removed, int added) { TakeEdit(position, removed, added); });
}

void Pane::Show() {
  if (shown_revision_ == document_.Revision()) return;
  shown_revision_ = document_.Revision();
  pending_ = ScreenText(document_.Text());
  pending_from_ = 0;
  cursor_line_.reset();  // it named a line of the text shown before
  one_for_one_ = !document_.HasLoneLineBreak();
  edited_whole_ = false;
  // CR LF, like the lone CR and LF a document may hold, becomes a paragraph break.
  showing_ = true;
  widget_.setPlainText(NextStep());
  showing_ = false;
  if (pending_from_ == pending_.size()) {
    FinishFilling();
    return;
  }
  widget_.setReadOnly(true);
  widget_.document()->setUndoRedoEnabled(false);
  fill_.start(0);
}

void Pane::Take() {
  if (!edited_whole_) return;
  document_.SetText(TypedDocumentText(*widget_.document()));
  edited_whole_ = false;
  shown_revision_ = document_.Revision();
}

void Pane::TakeEdit(int position, int removed, int added) {
  if (showing_ || Filling() || (removed == 0 && added == 0)) return;
  const QTextDocument& shown = *widget_.document();
  const int blocks_before = shown_blocks_;
  shown_blocks_ = shown.blockCount();
  if (!one_for_one_ || edited_whole_) {
    edited_whole_ = true;
    return;
  }
  // The edit replaced the blocks from the one it began in to the one it ended in; the block
  // count tells how many stood there before.
  const QTextBlock first = shown.findBlock(position);
  QTextBlock last = shown.findBlock(position + added);
  if (!last.isValid()) last = shown.lastBlock();
  std::vector<std::string> pieces;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const QString line = block.text();
    pieces.push_back(TypedText(line));
    // A line break inside a block, or a character that no piece may hold, makes the blocks
    // differ from the pieces: the pane is read whole instead.
    if (line.contains(QChar::LineSeparator) ||
        pieces.back().find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      edited_whole_ = true;
      return;
    }
    if (block == last) break;
  }
  const int replaced = static_cast<int>(pieces.size()) - (shown_blocks_ - blocks_before);
  document_.ReplacePieces(static_cast<std::size_t>(first.blockNumber()),
                          static_cast<std::size_t>(replaced), pieces);
  shown_revision_ = document_.Revision();
}

void Pane::PutCursorOnLine(int line) {
  if (Filling()) {
    cursor_line_ = line;
    return;
  }
  const QTextDocument& shown = *widget_.document();
  widget_.setTextCursor(
      QTextCursor(shown.findBlockByNumber(std::min(line, shown.blockCount() - 1))));
  widget_.ensureCursorVisible();
  widget_.setFocus();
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
  showing_ = true;
  end.insertText(NextStep());
  showing_ = false;
  if (pending_from_ == pending_.size()) FinishFilling();
}

void Pane::FinishFilling() {
  fill_.stop();
  shown_blocks_ = widget_.document()->blockCount();
  pending_ = QString();
  widget_.document()->setUndoRedoEnabled(true);
  widget_.setReadOnly(false);
  if (cursor_line_) PutCursorOnLine(*std::exchange(cursor_line_, std::nullopt));
}

}  // namespace desktop
