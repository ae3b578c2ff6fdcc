/*
 * Tests what a window does around a button press. Text typed into the widgets reaches the bound
 * variables before the handler runs, and the handler's changes reach the widgets after it. If the
 * handler throws, the window is still refreshed first and the exception's text is then shown in an
 * error box. Tests set the handler on a common small form, click its button and compare variables,
 * widgets and box.
 */
#include "desktop/form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>

#include "desktop/application.h"
#include "desktop/message_boxes.h"
#include "test_support/desktop/modal_driver.h"
#include "text/errors.h"

namespace desktop {
namespace {

// A window with one pane, one field and one button whose handler each test chooses.
class TestForm : public Form {
 public:
  std::string title = "start";
  text::LineDocument document{"Memo1\r\n"};
  std::string value;
  // The button's lambda looks this member up at each click, so a test can assign a handler after
  // the form is built. The empty default keeps a click harmless until then.
  std::function<void()> handler = [] {};
  QPlainTextEdit* pane;
  QLineEdit* field;
  QPushButton* button;

  TestForm() {
    BindTitle(title);
    pane = AddPane("Memo1", document, {0, 0, 200, 100}, font());
    field = AddField("Edit1", value, {0, 110, 100, 20}, font());
    button = AddButton("Button1", "Go", {0, 140, 50, 20}, font(), [this] { handler(); });
    Refresh();
  }
};

TEST(Form, AHandlerReadsWhatTheOperatorTypedAndItsChangesAreShownAfterwards) {
  TestForm form;
  // Moving to the end puts the typed letter on the line after "Memo1" instead of in front of it.
  form.pane->moveCursor(QTextCursor::End);
  test_support::Type(*form.pane, QString::fromUtf8("Ж"));
  test_support::Type(*form.field, "QQ9XX");
  std::string seen_text, seen_value;
  form.handler = [&] {
    seen_text = form.document.Text();
    seen_value = form.value;
    form.document.AppendLine("run");
    form.value = "17";
    form.title = "/reports/a.txt";
  };
  test_support::ModalDriver no_dialogs;
  form.button->click();
  // The document holds Windows-1251 bytes and CR LF line ends, so Ж arrives as C6, while the
  // widget's own text below uses a bare line feed.
  EXPECT_EQ(seen_text, "Memo1\r\n\xC6");
  EXPECT_EQ(seen_value, "QQ9XX");
  EXPECT_EQ(form.pane->toPlainText(), QString::fromUtf8("Memo1\nЖ\nrun"));
  EXPECT_EQ(form.field->text(), "17");
  EXPECT_EQ(form.windowTitle(), "/reports/a.txt");
}

TEST(Form, AFailureIsShownInTheErrorBoxAfterTheWindowCaughtUp) {
  const struct {
    const char* name;
    std::function<void()> fail;
    QString shown;
  } cases[] = {
      {"a file error", [] { throw text::OpenError("/no/such.txt"); },
       "Cannot open file /no/such.txt."},
      {"a conversion error with Cyrillic",
       [] { throw text::Error(messages::Message::Of<messages::Id::kNotAValidInteger>("Ж")); },
       QString::fromUtf8("'Ж' is not a valid integer value.")},
      {"a name ending in blanks gets no full stop",
       [] { throw text::CreateError("C:\\_itog.cbr  "); }, "Cannot create file C:\\_itog.cbr  "},
      {"markup stays text",
       [] {
         // The angle brackets must appear as typed; a box that guessed rich text would show a bold
         // 1 instead.
         throw text::Error(messages::Message::Of<messages::Id::kNotAValidInteger>("<b>1</b>"));
       },
       "'<b>1</b>' is not a valid integer value."},
      {"any standard exception", [] { throw std::runtime_error("out of memory"); },
       "out of memory."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm form;
    form.handler = [&] {
      form.document.AppendLine("changed");
      c.fail();
    };
    // The expectations sit in a callback that would not run if no box opened, so this flag proves
    // that they did.
    bool box_shown = false;
    test_support::ModalDriver operator_;
    operator_.Then(test_support::ReadBox([&](const QMessageBox& box) {
      box_shown = true;
      EXPECT_EQ(box.text(), c.shown);
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.windowTitle(), ApplicationTitle());
      EXPECT_EQ(box.icon(), QMessageBox::Critical);
      EXPECT_EQ(box.buttons().size(), 1);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      // The operator reads the box over a window that already shows what the handler did.
      EXPECT_EQ(form.pane->toPlainText(), "Memo1\nchanged");
    }));
    form.button->click();
    EXPECT_TRUE(box_shown);
    // The failure undoes nothing: the line added before the throw stays after the box is closed.
    EXPECT_EQ(form.pane->toPlainText(), "Memo1\nchanged");
  }
}

TEST(Form, TheProgramTitleComesFromTheExecutableName) {
  // This test program is desktop_tests: cut at no full stop, all but the first in lower case.
  EXPECT_EQ(ApplicationTitle(), "desktop_tests");
}

}  // namespace
}  // namespace desktop
