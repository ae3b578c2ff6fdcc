/*
 * Checks the real window in two ways. The first tests compare its look, geometry, tab order and
 * icon with the design. The others click its buttons while a modal driver plays the operator in
 * the file dialogs and message boxes. The driver's steps are queued before the click, since the
 * click returns only after the dialogs are closed, and they run in the order queued. Results are
 * read from the controls, the window's state and the files on disk.
 */
#include "logprep/formatter_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/application.h"
#include "desktop/design.h"
#include "test_support/desktop/design_face.h"
#include "test_support/desktop/modal_driver.h"
#include "test_support/files.h"

namespace logprep {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

// Finds a control by its object name. Throws when there is none of that name and type, so a
// renamed control fails its test with a message instead of a null dereference.
template <typename Widget>
Widget& Control(FormatterWindow& form, const char* name) {
  auto* widget = form.findChild<Widget*>(name);
  if (widget == nullptr) throw std::logic_error(std::string("no control ") + name);
  return *widget;
}

TEST(FormatterWindow, HasTheDesignedTitleControlsAndLooks) {
  FormatterWindow form;
  EXPECT_EQ(form.windowTitle(),
            QString::fromUtf8("Редактор для форматирования отчёта теста \"Велимор\",для "
                              "последующего подсчёта очков"));
  // size() leaves out the frame, so the designed outer size goes through the same conversion as in
  // the constructor.
  EXPECT_EQ(form.size(), desktop::ClientSizeFor({693, 410}));
  EXPECT_EQ(form.palette().color(QPalette::Window), desktop::kSilver);
  EXPECT_EQ(form.font().family(), test_support::kDesignFace);
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_FALSE(form.font().bold());

  const struct {
    const char* name;
    const char* caption;
    QRect place;
  } buttons[] = {
      {"Button1", "Begin", {24, 320, 193, 41}},
      {"Button2", "Save", {272, 328, 185, 33}},
      {"Button3", "Exit", {504, 328, 177, 33}},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    const auto& button = Control<QPushButton>(form, b.name);
    EXPECT_EQ(button.text(), b.caption);
    EXPECT_EQ(button.geometry(), b.place);
    EXPECT_EQ(button.font().family(), test_support::kDesignFace);
    EXPECT_EQ(button.font().pixelSize(), 13);
    EXPECT_TRUE(button.font().bold());
    // An auto-default button would take Enter pressed elsewhere in a dialog; neither property may
    // be set.
    EXPECT_FALSE(button.isDefault() || button.autoDefault());
  }

  auto& memo = Control<QPlainTextEdit>(form, "Memo1");
  EXPECT_EQ(memo.geometry(), QRect(8, 24, 657, 289));
  EXPECT_EQ(memo.font().family(), test_support::kDesignFace);
  EXPECT_EQ(memo.font().pixelSize(), 13);
  EXPECT_TRUE(memo.font().bold());
  EXPECT_EQ(memo.palette().color(QPalette::Base), desktop::kMoneyGreen);
  EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // The state keeps CR LF, while QPlainTextEdit gives its lines back with a bare LF.
  EXPECT_EQ(form.state().report.Text(), "Memo1\r\n");
  EXPECT_EQ(memo.toPlainText(), "Memo1\n");

  std::vector<std::string> tab_order;
  // The focus chain is a ring that leads back to the form, which ends the loop. It also runs
  // through inner widgets of the text pane; the test for a direct child that takes Tab leaves
  // those out.
  for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
    if (w->parentWidget() == &form && (w->focusPolicy() & Qt::TabFocus)) {
      tab_order.push_back(w->objectName().toStdString());
    }
  }
  EXPECT_EQ(tab_order, (std::vector<std::string>{"Button1", "Memo1", "Button2", "Button3"}));
}

TEST(FormatterWindow, CarriesItsIconAtEveryRenderedSize) {
  FormatterWindow form;
  const QList<QSize> sizes = form.windowIcon().availableSizes();
  EXPECT_EQ(sizes.size(), 4);
  // Together with the count of four, this rules out any further size.
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// The formatter window with its real dialogs, which `operator_` works.
class FormatterWindowTest : public testing::Test {
 protected:
  fs::path Path(const char* name) const { return folder_ / name; }

  test_support::ScratchFolder folder_;
  FormatterWindow form_;
  // Found inside form_, so it has to be declared after it.
  QPlainTextEdit& memo_ = Control<QPlainTextEdit>(form_, "Memo1");
  test_support::ModalDriver operator_;
};

TEST_F(FormatterWindowTest, BeginShowsTheNormalisedReportFromItsStartUnderTheInstruction) {
  const fs::path raw = Path("raw.txt");
  WriteBytes(raw, "alpha  599, 015!\n..599 ok?\r\nend");
  // Moves the cursor away from the start, so that position 0 below shows that Begin put it back.
  memo_.moveCursor(QTextCursor::End);
  // The checks sit in a callback; without this flag the test would pass even if the box never
  // appeared.
  bool shown = false;
  operator_.Then(test_support::ChooseFile(QString::fromStdString(raw.string())));
  operator_.Then(test_support::ReadBox([&](const QMessageBox& box) {
    shown = true;
    EXPECT_EQ(box.text(), QString::fromUtf8(kInstructionMessage.data(),
                                            static_cast<qsizetype>(kInstructionMessage.size())));
    EXPECT_EQ(box.windowTitle(), desktop::ApplicationTitle());
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    // Title and pane are checked while the box is still open: both are updated before the
    // instruction is shown.
    EXPECT_EQ(form_.windowTitle(), QString::fromStdString(raw.string()));
    EXPECT_EQ(memo_.toPlainText(), "alpha 599 015 \n 599 ok \nend ");
    EXPECT_EQ(memo_.textCursor().position(), 0);
    EXPECT_FALSE(memo_.textCursor().hasSelection());
  }));

  Control<QPushButton>(form_, "Button1").click();

  EXPECT_TRUE(shown);
  // The same text as in the pane, here with the CR LF that Save writes.
  EXPECT_EQ(form_.state().report.Text(), "alpha 599 015 \r\n 599 ok \r\nend ");
}

TEST_F(FormatterWindowTest, BeginWithAMissingFileShowsTheErrorAndKeepsThePane) {
  const fs::path missing = Path("missing.txt");
  bool shown = false;
  operator_.Then(test_support::ChooseFile(QString::fromStdString(missing.string())));
  operator_.Then(test_support::ReadBox([&](const QMessageBox& box) {
    shown = true;
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    // The box adds a full stop to the error's text.
    EXPECT_EQ(box.text(), QString::fromStdString("Cannot open file " + missing.string() + "."));
  }));

  Control<QPushButton>(form_, "Button1").click();

  EXPECT_TRUE(shown);
  // The title already names the missing file, although the pane keeps its text.
  EXPECT_EQ(form_.windowTitle(), QString::fromStdString(missing.string()));
  EXPECT_EQ(memo_.toPlainText(), "Memo1\n");
}

TEST_F(FormatterWindowTest, SaveWritesWhatThePaneShowsAndTitlesTheWindowWithIt) {
  const fs::path out = Path("QQ0ZZZ_urez");
  memo_.moveCursor(QTextCursor::End);
  // Typed into the control and not into the state, so the saved bytes show that edits reach what
  // Save writes.
  memo_.insertPlainText(QString::fromUtf8("Жук"));
  operator_.Then(test_support::ChooseFile(QString::fromStdString(out.string())));

  Control<QPushButton>(form_, "Button2").click();

  // The letters are written as Windows-1251, one byte each. No blank follows them, as Save does
  // not normalise.
  EXPECT_EQ(ReadBytes(out), "Memo1\r\n\xC6\xF3\xEA");
  EXPECT_EQ(form_.windowTitle(), QString::fromStdString(out.string()));
}

// Begin, Enter at the instruction, Save and Enter: the QSO lines land beside the log, which
// stays as it was.
TEST_F(FormatterWindowTest, ACabrilloLogGoesToAFileBesideItThroughTheRealDialogs) {
  const fs::path log = Path("RA3ABC.cbr");
  // Works on a copy, so the fixture stays out of reach of a Save to the wrong place.
  fs::copy_file(test_support::FixturePath("cabrillo/RA3ABC.cbr"), log);
  // Three dialogs in turn: the file choice, the instruction and the save dialog. The first two
  // belong to the click on Button1, the last to the click on Button2.
  operator_.Then(test_support::ChooseFile(QString::fromStdString(log.string())))
      .Then(test_support::Press(Qt::Key_Return))
      .Then([&](QWidget& dialog) {
        // Qt's own file dialog gives its name field this object name.
        const auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "RA3ABC_qso.txt");
        // QDir uses forward slashes on every platform, so the path is converted before it is
        // compared with the native one.
        EXPECT_EQ(
            QDir::toNativeSeparators(static_cast<QFileDialog&>(dialog).directory().absolutePath()),
            QString::fromStdString(log.parent_path().string()));
        // Accepts the offered name unchanged.
        QTest::keyClick(&dialog, Qt::Key_Return);
      });

  Control<QPushButton>(form_, "Button1").click();
  Control<QPushButton>(form_, "Button2").click();

  EXPECT_EQ(ReadBytes(Path("RA3ABC_qso.txt")), test_support::Fixture("cabrillo/RA3ABC_qso.txt"));
  // Compared with the fixture byte for byte: the log itself was not rewritten.
  EXPECT_EQ(ReadBytes(log), test_support::Fixture("cabrillo/RA3ABC.cbr"));
  EXPECT_EQ(form_.windowTitle(), QString::fromStdString(Path("RA3ABC_qso.txt").string()));
}

TEST_F(FormatterWindowTest, ExitClosesTheWindow) {
  // Shown first, as a window that was never shown would be invisible without any click.
  form_.show();
  ASSERT_TRUE(form_.isVisible());
  Control<QPushButton>(form_, "Button3").click();
  EXPECT_FALSE(form_.isVisible());
}

}  // namespace
}  // namespace logprep
