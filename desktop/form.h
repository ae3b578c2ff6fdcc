#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/field.h"
#include "desktop/pane.h"
#include "text/line_document.h"

class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace desktop {

// A program's window: controls at fixed places, panes and fields bound to the texts that the
// handlers read and write, and buttons whose handlers run through one wrapper. The wrapper
// takes the operator's edits in first, refreshes the screen once when the handler ends, and
// shows a failure in the error box, so no exception reaches the event loop.
class Form : public QWidget {
 public:
  Form();

  // Shows whatever changed since the last refresh: documents, fields and the title.
  void Refresh();
  // Takes the operator's edits into the documents and fields.
  void TakeEdits();

 protected:
  // The window title follows `title` (UTF-8) from the next refresh on.
  void BindTitle(std::string& title);

  // Controls are created in tab order, each named for tests and tools to find.
  QPlainTextEdit* AddPane(const char* name, text::LineDocument& document, QRect place,
                          const QFont& font);
  QLineEdit* AddField(const char* name, std::string& value, QRect place, const QFont& font);
  // A label sizes itself to its caption (UTF-8) from its top left corner.
  QLabel* AddLabel(const char* name, const char* caption, QPoint place, const QFont& font);
  QPushButton* AddButton(const char* name, const char* caption, QRect place, const QFont& font,
                         std::function<void()> on_click);

  // For a handler that is failing at a line of `document`: once the error box is closed, the
  // pane showing the document has the cursor on line `line` (from 0), for the operator to
  // mend it.
  void PutCursorAfterErrorBox(const text::LineDocument& document, int line);

  void showEvent(QShowEvent* event) override;

 private:
  struct CursorPlace {
    Pane* pane;
    int line;
  };

  void Click(const std::function<void()>& handler);

  std::string* title_ = nullptr;
  std::optional<std::string> shown_title_;
  std::vector<std::unique_ptr<Pane>> panes_;
  std::vector<Field> fields_;
  std::optional<CursorPlace> cursor_after_error_box_;
  bool shown_before_ = false;
};

}  // namespace desktop
