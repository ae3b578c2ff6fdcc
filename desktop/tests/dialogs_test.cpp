/*
 * Drives real modal dialogs with a scripted operator. Each test queues steps on a ModalDriver and
 * then makes a call that blocks until its dialog closes, so the steps have to be queued before the
 * call. Expectations inside a step look at the open dialog, while those after the call look at the
 * returned value or at the variable the caller passed in. The last test goes through a form whose
 * button handler opens the prompt itself, which joins the window refresh, the dialog and the
 * Windows-1251 conversion in one path.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "desktop/application.h"
#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "desktop/input_query.h"
#include "desktop/message_boxes.h"
#include "desktop/window_dialogue.h"
#include "test_support/desktop/modal_driver.h"

namespace desktop {
namespace {

using test_support::ModalDriver;
using test_support::Press;
using test_support::TypeAndEnter;

// Finds the field by the object name Qt gives it inside its own file dialog. Throwing on a missing
// field lets callers use the reference unchecked.
QLineEdit& FileNameEdit(QWidget& dialog) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (edit == nullptr) throw std::logic_error("no file name field");
  return *edit;
}

TEST(InputQuery, ShowsTheQuestionAndGivesWhatWasTypedOnEnter) {
  ModalDriver operator_;
  operator_.Then([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Введение данных"));
    const auto* prompt = dialog.findChild<QLabel*>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QString::fromUtf8("Укажите call(позывной) , "));
    EXPECT_TRUE(prompt->wordWrap());
    const auto* field = dialog.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "old");
    // The old value is wholly selected, so the typing below replaces it: the result is "QQ9Ж" and
    // not "oldQQ9Ж".
    EXPECT_EQ(field->selectedText(), "old");
    EXPECT_EQ(field->maxLength(), 255);
    const QPoint centre = dialog.screen()->availableGeometry().center();
    // Manhattan length adds the horizontal and vertical offsets, so this leaves a pixel of
    // rounding on each axis.
    EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2);
    TypeAndEnter(QString::fromUtf8("QQ9Ж"))(dialog);
  });
  QString value = "old";
  EXPECT_TRUE(InputQuery(nullptr, QString::fromUtf8("Введение данных"),
                         QString::fromUtf8("Укажите call(позывной) , "), value));
  EXPECT_EQ(value, QString::fromUtf8("QQ9Ж"));
}

TEST(InputQuery, EscapeAndTheCloseBoxCancelAndKeepTheValue) {
  const struct {
    const char* name;
    std::function<void(QWidget&)> cancel;
  } cases[] = {
      {"Escape",
       [](QWidget& dialog) {
         // Something is typed before Escape, so the case shows that an edit is dropped, not just
         // that an untouched value survives.
         test_support::Type(*dialog.focusWidget(), "typed");
         Press(Qt::Key_Escape)(dialog);
       }},
      {"close box", [](QWidget& dialog) { dialog.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModalDriver operator_;
    operator_.Then(c.cancel);
    QString value = "kept";
    EXPECT_FALSE(InputQuery(nullptr, "caption", "prompt", value));
    EXPECT_EQ(value, "kept");
  }
}

TEST(InputQuery, TakesAtMost255Characters) {
  ModalDriver operator_;
  // Of the 300 characters typed the field keeps 255, and Enter still accepts the shortened text.
  operator_.Then(TypeAndEnter(QString(300, 'x')));
  QString value;
  EXPECT_TRUE(InputQuery(nullptr, "caption", "prompt", value));
  EXPECT_EQ(value.size(), 255);
}

TEST(MessageBoxes, ShowMessageHasNoIconAndOneOkThatEnterAndEscapePress) {
  // With OK as its only button, the box takes Escape as a press of OK, so both keys must close it.
  // Each key gets its own box and driver.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    ModalDriver operator_;
    operator_.Then([key](QWidget& dialog) {
      // A cast to a reference throws std::bad_cast if some other kind of dialog appears, so the
      // checks below cannot run on the wrong widget.
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      EXPECT_EQ(box.windowTitle(), ApplicationTitle());
      EXPECT_EQ(box.text(), QString::fromUtf8("Теперь удалите всё"));
      EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      Press(key)(dialog);
    });
    ShowMessage(nullptr, QString::fromUtf8("Теперь удалите всё"));
  }
}

TEST(MessageBoxes, TheErrorBoxIsAStopBoxWithTheFullStopRule) {
  ModalDriver operator_;
  operator_.Then([](QWidget& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    EXPECT_EQ(box.windowTitle(), ApplicationTitle());
    EXPECT_EQ(box.text(), "'3 ' is not a valid integer value.");
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    Press(Qt::Key_Return)(dialog);
  });
  // The message is passed without its full stop and the box adds it. The blank in '3 ' does not
  // prevent that, since the text itself ends in "value".
  ShowErrorBox(nullptr, "'3 ' is not a valid integer value");
}

class FileDialogTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, and the folder is deleted with it, so no file
  // carries over from one test to the next.
  QTemporaryDir folder;
  std::filesystem::path PathOf(const char* name) const {
    return std::filesystem::path(folder.path().toStdString()) / name;
  }
};

TEST_F(FileDialogTest, TheOpenDialogTakesAMissingFileAndOffersTheLastChoiceAgain) {
  // One object serves all three calls below, because the last choice is remembered in the dialog
  // between calls to Execute.
  OpenDialog dialog;
  ModalDriver operator_;
  // Three steps answer three dialogs in order: choose the file, accept the offered name, cancel.
  // The file is not created first, so the dialog must accept a name that does not exist.
  operator_.Then(test_support::ChooseFile(folder.filePath("missing.txt")))
      .Then([](QWidget& shown) {
        EXPECT_EQ(FileNameEdit(shown).text(), "missing.txt");
        Press(Qt::Key_Return)(shown);
      })
      .Then(Press(Qt::Key_Escape));
  EXPECT_EQ(dialog.Execute(nullptr), PathOf("missing.txt"));
  EXPECT_EQ(dialog.Execute(nullptr), PathOf("missing.txt"));
  // Cancelling gives nullopt even though an earlier choice is still remembered.
  EXPECT_EQ(dialog.Execute(nullptr), std::nullopt);
}

TEST_F(FileDialogTest, TheSaveDialogOffersThePresetAndAsksNothingWhenTheFileExists) {
  // The file has to exist before the dialog opens, or there would be nothing to overwrite. The
  // temporary stream closes at the end of this statement. Only one step is queued below, and an
  // overwrite question would be a second dialog.
  std::ofstream(PathOf("report.txt")) << "old";
  SaveDialog dialog;
  ModalDriver operator_;
  operator_.Then([](QWidget& shown) {
    EXPECT_EQ(FileNameEdit(shown).text(), "report.txt");
    Press(Qt::Key_Return)(shown);
  });
  EXPECT_EQ(dialog.Execute(nullptr, folder.filePath("report.txt")), PathOf("report.txt"));
}

TEST_F(FileDialogTest, TheSavePresetIsCutTo260Characters) {
  SaveDialog dialog;
  ModalDriver operator_;
  operator_.Then([](QWidget& shown) {
    // The limit counts characters, not bytes: 300 letters go in and 260 remain, though those take
    // 520 bytes in UTF-8.
    EXPECT_EQ(FileNameEdit(shown).text(), QString(260, QChar(0x0416)));
    Press(Qt::Key_Escape)(shown);
  });
  EXPECT_EQ(dialog.Execute(nullptr, QString(300, QChar(0x0416))), std::nullopt);
}

// A window whose handler asks one question after changing its pane.
class AskingForm : public Form {
 public:
  text::LineDocument document{"before"};
  std::string answer;
  QPlainTextEdit* pane;
  QPushButton* button;

  AskingForm() {
    pane = AddPane("Memo1", document, {0, 0, 100, 100}, font());
    button = AddButton("Button1", "Ask", {0, 110, 50, 20}, font(), [this] {
      // Only the document changes here. The pane shows the new text once the dialogue refreshes
      // the form.
      document.SetText("\xE4\xE2\xE0");  // "два"
      // Null file dialogs are allowed here because the handler only asks for text; choosing a file
      // through this object would throw std::logic_error.
      WindowDialogue dialogue(*this, nullptr, nullptr);
      dialogue.InputQuery("\xC2\xE2\xEE\xE4", "prompt", answer);  // "Ввод"
    });
    Refresh();
  }
};

TEST(WindowDialogue, TheWindowCatchesUpBeforeADialogAndTextsAreWindows1251) {
  AskingForm form;
  ModalDriver operator_;
  // This step runs while the handler is still waiting inside InputQuery, so the pane text seen
  // here comes from the refresh before the dialog, not from the one after the handler.
  operator_.Then([&form](QWidget& dialog) {
    EXPECT_EQ(form.pane->toPlainText(), QString::fromUtf8("два"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Ввод"));
    TypeAndEnter(QString::fromUtf8("Жук中"))(dialog);
  });
  form.button->click();
  // Жук becomes the bytes C6 F3 EA, and the Chinese character, which Windows-1251 lacks, becomes
  // one question mark.
  EXPECT_EQ(form.answer, "\xC6\xF3\xEA?");
}

}  // namespace
}  // namespace desktop
