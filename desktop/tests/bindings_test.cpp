/*
 * Drives real Qt widgets with key presses and checks what reaches the bound document or string,
 * byte for byte. The pane tests follow a text both ways: Show fills the widget, edits flow back as
 * they are made or at Take, and document.Text() is compared with the expected bytes. Long texts
 * arrive through a timer, so those tests run the event loop until filling ends. The last test does
 * the same round trip for a one-line field.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "desktop/field.h"
#include "desktop/pane.h"
#include "desktop/screen_text.h"
#include "test_support/desktop/modal_driver.h"
#include "text/line_document.h"

namespace desktop {
namespace {

// Cyrillic, the byte 0x98 that Windows-1251 leaves undefined, a no-break space (0xA0), a lone
// LF and a missing final line break: all must survive a trip through an untouched pane.
constexpr std::string_view kAwkwardBytes = "\xC6\xF3\xEA\x98\xA0z\r\n\xA8\n\xB8\r\nend";

// The pane keeps references to the widget and the document, so it is declared after them: built
// last, destroyed first.
class PaneTest : public ::testing::Test {
 protected:
  QPlainTextEdit widget;
  text::LineDocument document{"one\r\n\xE4\xE2\xE0\r\n"};  // "два"
  Pane pane{widget, document};

  void TypeAtEnd(const QString& typed) {
    // Filling the widget leaves the cursor at the start, so it has to be moved before typing.
    widget.moveCursor(QTextCursor::End);
    test_support::Type(widget, typed);
  }
};

TEST_F(PaneTest, ShowsTheDocumentWithItsLineBreaksAsParagraphs) {
  pane.Show();
  EXPECT_EQ(widget.toPlainText(), QString::fromUtf8("one\nдва\n"));
  // The line break after the second line opens a third, empty paragraph.
  EXPECT_EQ(widget.document()->blockCount(), 3);
}

TEST_F(PaneTest, AnUntouchedPaneReadsBackByteForByte) {
  document.SetText(kAwkwardBytes);
  pane.Show();
  // Nothing was edited, so Take writes nothing back and the lone LF is not turned into CR LF.
  pane.Take();
  EXPECT_EQ(document.Text(), kAwkwardBytes);
}

TEST_F(PaneTest, TypedTextReachesTheDocumentInWindows1251) {
  pane.Show();
  TypeAtEnd(QString::fromUtf8("Жж€"));
  QTest::keyClick(&widget, Qt::Key_Return);
  TypeAtEnd(QString::fromUtf8("中\xF0\x9F\x98\x80!"));
  QTest::keyClick(&widget, Qt::Key_Return, Qt::ShiftModifier);
  pane.Take();
  EXPECT_EQ(document.Text(),
            "one\r\n\xE4\xE2\xE0\r\n\xC6\xE6\x88\r\n?"
            "?!\r\n");
}

TEST_F(PaneTest, AnEditKeepsTheBytesItDidNotTouch) {
  document.SetText("a\xA0\x98\xC6");
  pane.Show();
  TypeAtEnd("b");
  pane.Take();
  EXPECT_EQ(document.Text(),
            "a\xA0\x98\xC6"
            "b");
}

TEST_F(PaneTest, ARefreshOfAnUnchangedDocumentLeavesTheOperatorWhereHeWas) {
  pane.Show();
  TypeAtEnd("x");
  const int caret = widget.textCursor().position();
  pane.Take();
  pane.Show();
  // Refilling the widget would send the caret back to the start; an unchanged position shows that
  // Show returned early.
  EXPECT_EQ(widget.textCursor().position(), caret);
  EXPECT_EQ(widget.toPlainText(), QString::fromUtf8("one\nдва\nx"));
}

TEST_F(PaneTest, TheNextShowBringsEveryChangeOfTheDocument) {
  pane.Show();
  TypeAtEnd("typed");
  pane.Take();
  // Piece 0, "one", is swapped for "first" behind the widget's back; only the document's revision
  // tells Show to refill.
  document.ReplacePieces(0, 1, {"first"});
  document.AppendLine("last");
  pane.Show();
  EXPECT_EQ(widget.toPlainText(), QString::fromUtf8("first\nдва\ntyped\nlast"));
  pane.Take();  // nothing typed since: the document stays as the handler left it
  EXPECT_EQ(document.Text(), "first\r\n\xE4\xE2\xE0\r\ntyped\r\nlast");
}

// Every kind of edit reaches the document as it is made, before any Take; the bytes of the
// lines it did not touch stay, so a long pane costs nothing per key.
TEST_F(PaneTest, EachEditReachesTheDocumentAsItIsMade) {
  // Each case changes the block count differently, which tests how many pieces the pane replaces:
  // pieces read minus growth in blocks. Enter reads 2 pieces while blocks go from 3 to 4, so 1 is
  // replaced; Backspace reads 1 while they go from 3 to 2, so 2 are replaced.
  const struct {
    const char* name;
    std::function<void(QPlainTextEdit&)> edit;
    std::string text;
  } cases[] = {
      {"a key within a line",
       [](QPlainTextEdit& w) {
         w.moveCursor(QTextCursor::Start);
         test_support::Type(w, "x");
       },
       "xone\r\n\xE4\xE2\xE0\r\n\xA0\x98"},
      {"Enter splits a line",
       [](QPlainTextEdit& w) {
         w.moveCursor(QTextCursor::Start);
         w.moveCursor(QTextCursor::Right);
         QTest::keyClick(&w, Qt::Key_Return);
       },
       "o\r\nne\r\n\xE4\xE2\xE0\r\n\xA0\x98"},
      {"Backspace joins two lines",
       [](QPlainTextEdit& w) {
         w.moveCursor(QTextCursor::Start);
         w.moveCursor(QTextCursor::Down);
         QTest::keyClick(&w, Qt::Key_Backspace);
       },
       "one\xE4\xE2\xE0\r\n\xA0\x98"},
      {"a selection over lines typed over",
       [](QPlainTextEdit& w) {
         w.moveCursor(QTextCursor::Start);
         w.moveCursor(QTextCursor::Right);
         w.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
         test_support::Type(w, "\xC2\xA0");  // a no-break space
       },
       "o\xA0"},
      {"a paste of two lines",
       [](QPlainTextEdit& w) {
         w.moveCursor(QTextCursor::End);
         w.insertPlainText(QString::fromUtf8("ab\nЖ"));
       },
       "one\r\n\xE4\xE2\xE0\r\n\xA0\x98"
       "ab\r\n\xC6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    document.SetText("one\r\n\xE4\xE2\xE0\r\n\xA0\x98");
    pane.Show();
    c.edit(widget);
    EXPECT_EQ(document.Text(), c.text);
    // The edit has already arrived, so this Take must not alter the text again.
    pane.Take();
    EXPECT_EQ(document.Text(), c.text);
  }
}

TEST_F(PaneTest, AnEditOfADocumentWithALoneLineBreakIsTakenWhole) {
  document.SetText("a\nb\r\nc");
  pane.Show();
  TypeAtEnd("d");
  EXPECT_EQ(document.Text(), "a\nb\r\nc") << "the blocks are not the pieces: nothing yet";
  pane.Take();
  // Reading the pane whole turns every paragraph break into CR LF, so the lone LF after "a" is not
  // kept once the operator has edited.
  EXPECT_EQ(document.Text(), "a\r\nb\r\ncd");
}

// More lines than one step shows, with Cyrillic, a lone LF and no final line break.
std::string LongText(int lines, const char* tag) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::string(tag) + std::to_string(i) + "\xC6\r\n";
  return text + "a\nb";
}

QString Shown(const QPlainTextEdit& widget) {
  // Raw text keeps no-break spaces, which toPlainText would turn into blanks.
  return widget.document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

void WaitWhileFilling(const Pane& pane) {
  // The bound lets a pane that does not finish filling fail its test rather than hang the run.
  for (int i = 0; i < 1000 && pane.Filling(); ++i) QCoreApplication::processEvents();
}

TEST_F(PaneTest, ALongDocumentArrivesInStepsThatTheOperatorCannotTypeInto) {
  // 4010 lines and the tail "a\nb" need three steps: 2000 lines, 2000 more, then the rest.
  const std::string text = LongText(2 * Pane::kLinesPerStep + 10, "line");
  document.SetText(text);
  pane.Show();
  EXPECT_TRUE(pane.Filling());
  EXPECT_EQ(widget.document()->blockCount(), Pane::kLinesPerStep);
  TypeAtEnd("typed too early");
  // The widget is read-only while filling, so the early typing is lost and there is nothing to
  // take.
  pane.Take();
  WaitWhileFilling(pane);
  ASSERT_FALSE(pane.Filling());
  QString expected = ScreenText(text);
  expected.replace("\r\n", "\n");
  EXPECT_EQ(Shown(widget), expected);
  pane.Take();
  EXPECT_EQ(document.Text(), text);

  // Once complete the pane is the operator's again, and his first edit is the first undo step.
  TypeAtEnd("!");
  EXPECT_TRUE(widget.document()->isUndoAvailable());
  widget.undo();
  // One undo uses up the history: the steps that filled the pane were not recorded.
  EXPECT_FALSE(widget.document()->isUndoAvailable());
  EXPECT_EQ(Shown(widget), expected);
}

TEST_F(PaneTest, ANewShowReplacesATextStillArriving) {
  document.SetText(LongText(3 * Pane::kLinesPerStep, "old"));
  pane.Show();
  // Gives the old text a chance to add a step, so the new Show interrupts a filling under way.
  QCoreApplication::processEvents();
  const std::string text = LongText(Pane::kLinesPerStep + 1, "new");
  document.SetText(text);
  pane.Show();
  WaitWhileFilling(pane);
  QString expected = ScreenText(text);
  expected.replace("\r\n", "\n");
  EXPECT_EQ(Shown(widget), expected);
}

TEST(FieldTest, ShowsTakesAndLeavesAnUntouchedValueAlone) {
  QLineEdit widget;
  std::string value = "\xCA\xEB\x98";  // "Кл" and 0x98
  Field field(widget, value);
  field.Show();
  // The undefined byte 0x98 is shown as U+0098, which is C2 98 in UTF-8.
  EXPECT_EQ(widget.text(), QString::fromUtf8("Кл\xC2\x98"));
  field.Take();
  EXPECT_EQ(value, "\xCA\xEB\x98");

  widget.selectAll();
  test_support::Type(widget, QString::fromUtf8("Ё中"));
  field.Take();
  EXPECT_EQ(value, "\xA8?");

  value = "17";
  field.Show();
  EXPECT_EQ(widget.text(), "17");
  // Text set by Show does not count as modified, so Take leaves the handler's "17" alone.
  field.Take();
  EXPECT_EQ(value, "17");
}

}  // namespace
}  // namespace desktop
