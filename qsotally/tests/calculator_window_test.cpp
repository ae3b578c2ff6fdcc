/*
 * Works a CalculatorWindow through its named controls and checks the fields, the panes and the
 * files that a run leaves in a scratch folder. A shared base fixture builds the window, and two
 * derived fixtures decide who answers its questions: a script filled before the click, or a driver
 * that operates the real modal dialogs. Both must be set up before the button is pressed, because
 * the click does not return until the run has ended. A run takes a report file, then the column,
 * the callsign and the own zone, in that order. Test cases in one loop share the same window and
 * script, so what one leaves behind is the starting point of the next.
 */
#include "qsotally/calculator_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/application.h"
#include "desktop/design.h"
#include "desktop/message_boxes.h"
#include "desktop/pane.h"
#include "desktop/screen_text.h"
#include "platform/path_text.h"
#include "test_support/desktop/design_face.h"
#include "test_support/desktop/modal_driver.h"
#include "test_support/files.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/worked_example.h"
#include "text/cp1251.h"

namespace qsotally {
namespace {

using test_support::Blanks;
using test_support::ModalDriver;
using test_support::NamesIn;
using test_support::ReadBytes;
using test_support::ScratchFolder;
using test_support::WorkedExample;
using test_support::WriteBytes;

// Expected values are Windows-1251 bytes with CRLF breaks, whereas PaneText joins lines with a
// bare '\n'. Converting here lets both sides of a comparison use the same form.
QString Screen(const std::string& cp1251_with_crlf) {
  QString shown = desktop::ScreenText(cp1251_with_crlf);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// A calculator window whose results go to a scratch folder; the operator is either a script
// given beforehand (ScriptedCalculatorWindow) or a driver working the real dialogs
// (CalculatorWindowDialogs).
class WindowTest : public ::testing::Test {
 protected:
  // Both branches call Results() and one passes script, so this initialiser relies on those
  // members being declared above owned_.
  explicit WindowTest(bool real_dialogs)
      : owned_(real_dialogs ? std::make_unique<CalculatorWindow>(Results())
                            : std::make_unique<CalculatorWindow>(Results(), script)) {}

  // The lookup matches both the object name and the widget type. Throwing on a miss makes the test
  // fail with the control's name instead of dereferencing a null pointer.
  template <typename Widget>
  Widget& Control(const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) throw std::logic_error(std::string("no control ") + name);
    return *widget;
  }
  QString FieldText(const char* name) { return Control<QLineEdit>(name).text(); }
  // Raw, so that a no-break space is not shown as a blank.
  QString PaneText(const char* name) {
    // The raw text separates blocks with U+2029, which is swapped for '\n'. Text that ends in a
    // line break has an empty last block, so it comes out with a trailing '\n', as in "Memo1\n".
    return Control<QPlainTextEdit>(name).document()->toRawText().replace(QChar::ParagraphSeparator,
                                                                         '\n');
  }
  // click() runs the connected slots before it returns, so the checks after a Press see the
  // finished run, including any dialogs it opened.
  void Press(const char* button) { Control<QPushButton>(button).click(); }

  // The name is fixed, so a second call within a test replaces the earlier report. Loops over
  // cases depend on that and load one case at a time.
  std::filesystem::path Report(const std::string& bytes) {
    const std::filesystem::path file = reports.path() / "report.txt";
    WriteBytes(file, bytes);
    return file;
  }
  std::filesystem::path ResultFile(const char* name) const {
    return results.path() / "drive_c" / name;
  }

  // The open dialog and the three prompts answered beforehand (UTF-8); nothing = Cancel.
  void Answer(std::optional<std::filesystem::path> report,
              const std::vector<std::optional<std::string>>& answers) {
    // One file choice is queued per run, and the answers follow in prompt order. Cancelling the
    // file dialog does not end a run: the prompts still come, and the text already in the pane is
    // used.
    script.files_to_open.push_back(std::move(report));
    for (const auto& answer : answers) {
      // The script holds answers as Windows-1251 bytes, so the UTF-8 literals of the tests are
      // converted here. A missing answer stays missing and is not turned into an empty string,
      // which is a different case.
      script.answers.push_back(answer ? std::optional(text::Utf8ToCp1251(*answer)) : std::nullopt);
    }
  }

  ResultFolder Results() const { return ResultFolder(results.path() / "drive_c"); }

  // The folders and the script precede owned_ on purpose. Members are built in this order and
  // destroyed in reverse, so the window is gone before the folders and the script it was given.
  ScratchFolder results;
  ScratchFolder reports;
  test_support::ScriptedDialogue script;

 private:
  std::unique_ptr<CalculatorWindow> owned_;

 protected:
  // Bound to *owned_, so it has to stay below that member. Tests use this reference, while the
  // pointer itself is out of their reach.
  CalculatorWindow& form = *owned_;
};

// Runs take their file choice and answers from script, so a test must call Answer before it
// presses Button1.
class ScriptedCalculatorWindow : public WindowTest {
 protected:
  ScriptedCalculatorWindow() : WindowTest(false) {}
};

// Here script is not handed to the window, and answers queued in it would have no effect. A
// ModalDriver has to supply the replies.
class CalculatorWindowDialogs : public WindowTest {
 protected:
  CalculatorWindowDialogs() : WindowTest(true) {}
};

TEST_F(ScriptedCalculatorWindow, StartsAsDesigned) {
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Редактор для подсчёта очков за тест "
                                                  "\"Велимор клубов\" по специально  "
                                                  "отформатир. отчёту."));
  EXPECT_EQ(form.size(), desktop::ClientSizeFor({726, 578}));
  EXPECT_EQ(form.palette().color(QPalette::Window), desktop::kSilver);
  EXPECT_EQ(form.font().family(), test_support::kDesignFace);
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_FALSE(form.font().bold());
  for (const char* pane : {"Memo1", "Memo2", "Memo3"}) {
    EXPECT_EQ(PaneText(pane), QString::fromLatin1(pane) + "\n");
  }
  // The same text as in the pane, but in the state's own form, where line breaks are CRLF.
  EXPECT_EQ(form.state().report.Text(), "Memo1\r\n");

  const struct {
    const char* name;
    QRect place;
    int font_height;
    bool green;
  } controls[] = {
      {"Memo1", {16, 8, 617, 225}, 13, true},      {"Button1", {16, 448, 209, 73}, 13, false},
      {"Button2", {272, 472, 137, 49}, 13, false}, {"Edit1", {152, 336, 121, 24}, 13, true},
      {"Edit2", {24, 272, 233, 37}, 24, true},     {"Memo2", {376, 264, 137, 185}, 13, true},
      {"Memo3", {536, 264, 129, 177}, 13, true},   {"Edit3", {240, 384, 121, 24}, 13, true},
      {"Edit4", {240, 424, 121, 24}, 13, true},    {"Edit5", {544, 488, 177, 32}, 19, true},
  };
  form.resize(1000, 800);  // controls stay where they were designed
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    // Looked up as plain QWidget because the table mixes text panes, buttons and line edits.
    const QWidget& control = Control<QWidget>(c.name);
    EXPECT_EQ(control.geometry(), c.place);
    EXPECT_EQ(control.font().family(), test_support::kDesignFace);
    EXPECT_EQ(control.font().pixelSize(), c.font_height);
    EXPECT_TRUE(control.font().bold());
    if (c.green) {
      EXPECT_EQ(control.palette().color(QPalette::Base), desktop::kMoneyGreen);
    }
    // The cast yields null for panes and buttons, which have text from the start; the line edits
    // must begin empty.
    if (auto* field = qobject_cast<const QLineEdit*>(&control)) {
      EXPECT_EQ(field->text(), "");
    }
  }
  EXPECT_EQ(Control<QPushButton>("Button1").text(), QString::fromUtf8("Открыть отформ.отчёт"));
  EXPECT_EQ(Control<QPushButton>("Button2").text(), "Exit");

  // Tab moves through the controls in the design's order.
  const std::vector<std::string> designed_order = {"Memo1", "Button1", "Button2", "Edit1", "Edit2",
                                                   "Memo2", "Memo3",   "Edit3",   "Edit4", "Edit5"};
  // The focus chain is a ring that can also hold widgets outside the table, such as labels, so
  // names are filtered and widgets that refuse Tab are dropped. The walk starts at Memo1 and ends
  // on returning to it, which is why the test comes at the bottom of the loop.
  std::vector<std::string> tab_order;
  QWidget* widget = &Control<QWidget>("Memo1");
  do {
    const std::string name = widget->objectName().toStdString();
    if (std::find(designed_order.begin(), designed_order.end(), name) != designed_order.end() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0) {
      tab_order.push_back(name);
    }
    widget = widget->nextInFocusChain();
  } while (widget != &Control<QWidget>("Memo1"));
  EXPECT_EQ(tab_order, designed_order);
}

TEST_F(ScriptedCalculatorWindow, CarriesItsIconAtEveryRenderedSize) {
  // A count of four together with the four sizes found below means that no other size is present.
  const QList<QSize> sizes = form.windowIcon().availableSizes();
  EXPECT_EQ(sizes.size(), 4);
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST_F(ScriptedCalculatorWindow, LabelsCarryTheirCaptionsWhereDesigned) {
  // The captions are compared exactly, including the doubled blanks in the first one.
  const struct {
    const char* name;
    const char* caption;
    QPoint place;
    int font_height;
  } labels[] = {
      {"Label1", "Очки  за  QSO:", {8, 336}, 13},
      {"Label2", "Зоны", {392, 240}, 13},
      {"Label3", "Клубы", {552, 240}, 13},
      {"Label4", "Call", {104, 240}, 16},
      {"Label5", "Отработано условных зон:", {16, 384}, 13},
      {"Label6", "Отработано клубов:", {48, 424}, 13},
      {"Label7", "Итог очков:", {416, 496}, 19},
  };
  for (const auto& l : labels) {
    SCOPED_TRACE(l.name);
    const auto& label = Control<QLabel>(l.name);
    EXPECT_EQ(label.text(), QString::fromUtf8(l.caption));
    EXPECT_EQ(label.pos(), l.place);
    EXPECT_EQ(label.font().family(), test_support::kDesignFace);
    EXPECT_EQ(label.font().pixelSize(), l.font_height);
    EXPECT_TRUE(label.font().bold());
  }
}

TEST_F(ScriptedCalculatorWindow, IsCentredWhenFirstShownAndExitClosesIt) {
  form.show();
  const QPoint centre = form.screen()->availableGeometry().center();
  // Centres are whole pixels, so halving odd sizes can shift them slightly. The tolerance of 2
  // covers both axes together.
  EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 2);
  Press("Button2");
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ScriptedCalculatorWindow, ScoresTheWorkedExampleWithPresetAnswers) {
  const std::filesystem::path report = Report(WorkedExample::Report(true));
  Answer(report, {"3", "QQ9XX", "12"});
  // No steps are queued, since the scripted operator answers everything and no real dialog should
  // need handling.
  ModalDriver no_dialogs;
  Press("Button1");

  EXPECT_EQ(form.windowTitle(), QString::fromStdString(report.string()));
  const std::vector<QString> fields = {FieldText("Edit1"), FieldText("Edit2"), FieldText("Edit3"),
                                       FieldText("Edit4"), FieldText("Edit5")};
  // The fields are the points, the callsign, the zone count, the club count and the total. The
  // total is the points times the sum of both counts: 17 * (2 + 2) = 68.
  EXPECT_EQ(fields, (std::vector<QString>{"17", "QQ9XX", "2", "2", "68"}));
  EXPECT_EQ(PaneText("Memo1"), Screen(WorkedExample::Score()));
  EXPECT_EQ(PaneText("Memo2"), Screen(WorkedExample::Zones(true)));
  EXPECT_EQ(PaneText("Memo3"), Screen(WorkedExample::Clubs(true)));
  // The list is complete, so a stray file would fail the test as well. Three names begin with the
  // callsign typed at the prompt, while Ball_OSO.cbr is the same for any callsign.
  EXPECT_EQ(NamesIn(results.path() / "drive_c"),
            (std::vector<std::string>{"Ball_OSO.cbr", "QQ9XX_club.cbr", "QQ9XX_itog.cbr",
                                      "QQ9XX_zone.cbr"}));
  EXPECT_EQ(ReadBytes(ResultFile("Ball_OSO.cbr")).size(), 208u);
  // The three callsign files hold the same bytes as the panes checked above, in Windows-1251 with
  // CRLF.
  EXPECT_EQ(ReadBytes(ResultFile("QQ9XX_itog.cbr")), WorkedExample::Score());
  EXPECT_EQ(ReadBytes(ResultFile("QQ9XX_zone.cbr")), WorkedExample::Zones(true));
  EXPECT_EQ(ReadBytes(ResultFile("QQ9XX_club.cbr")), WorkedExample::Clubs(true));
}

TEST_F(CalculatorWindowDialogs, ScoresTheWorkedExampleThroughTheRealDialogs) {
  const std::filesystem::path report = Report(WorkedExample::Report(true));
  // Steps are queued first, because the dialogs open inside Press and block it. The driver meets
  // them in this order: file, column, callsign, own zone.
  ModalDriver operator_;
  operator_.Then(test_support::ChooseFile(QString::fromStdString(report.string())))
      .Then([this](QWidget& prompt) {
        // The operator answers with the loaded report in view.
        EXPECT_EQ(PaneText("Memo1"), Screen(WorkedExample::Report(true)));
        // A field that has been reset holds 11 blanks, not an empty string, so a run in progress
        // can be told from a window that has never run.
        EXPECT_EQ(FieldText("Edit1"), QString(11, ' '));
        EXPECT_EQ(prompt.windowTitle(),
                  QString::fromUtf8("Введение данных для дальнейшей работы."));
        const auto* text = prompt.findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(),
                  QString::fromUtf8("Укажите номер столбца, где находятся полученные рапорта. "
                                    "Несложно, но нужно аккуратно, последний пробел тоже "
                                    "считается."));
        // The prompt is still open while this step runs, so the reply comes last, after the checks
        // on what the operator sees.
        test_support::TypeAndEnter("3")(prompt);
      })
      .Then(test_support::TypeAndEnter("QQ9XX"))
      .Then([this](QWidget& prompt) {
        // The callsign reaches its field as soon as it is given, before the own zone is asked for.
        EXPECT_EQ(FieldText("Edit2"), "QQ9XX");
        test_support::TypeAndEnter("12")(prompt);
      });
  Press("Button1");

  EXPECT_EQ(form.windowTitle(), QString::fromStdString(report.string()));
  EXPECT_EQ(FieldText("Edit5"), "68");
  EXPECT_EQ(ReadBytes(ResultFile("QQ9XX_itog.cbr")), WorkedExample::Score());
}

// For a report of Cabrillo QSO lines, Enter at the column prompt takes the suggested column.
TEST_F(CalculatorWindowDialogs, OffersTheSuggestedColumnForAReportOfQsoLines) {
  const std::filesystem::path report = test_support::FixturePath("cabrillo/RA3ABC_qso.txt");
  ModalDriver operator_;
  operator_.Then(test_support::ChooseFile(QString::fromStdString(report.string())))
      .Then([](QWidget& prompt) {
        const auto* field = prompt.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), "11");
        // The suggestion is selected as well as filled in, so typing replaces it and Enter alone
        // accepts it.
        EXPECT_EQ(field->selectedText(), "11");
        test_support::Press(Qt::Key_Return)(prompt);
      })
      .Then(test_support::TypeAndEnter("RA3ABC"))
      .Then(test_support::TypeAndEnter("16"));
  Press("Button1");

  EXPECT_EQ(FieldText("Edit5"), "48");
  EXPECT_EQ(NamesIn(results.path() / "drive_c"),
            (std::vector<std::string>{"Ball_OSO.cbr", "RA3ABC_club.cbr", "RA3ABC_itog.cbr",
                                      "RA3ABC_zone.cbr"}));
}

TEST_F(CalculatorWindowDialogs, OpensAReportWhosePathWindows1251CannotHold) {
  // The Chinese characters have no place in Windows-1251, so the path must travel from the dialog
  // to the file and the title without passing through that code page.
  const std::filesystem::path folder = reports.path() / platform::Utf8ToPath("отчёты 中文");
  std::filesystem::create_directory(folder);
  const std::filesystem::path report = folder / "report.txt";
  WriteBytes(report, WorkedExample::Report(true));
  const QString path = QString::fromStdString(platform::PathToUtf8(report));
  ModalDriver operator_;
  // Escape at the column prompt ends the run right after loading, which is enough to show that the
  // file was found and read.
  operator_.Then(test_support::ChooseFile(path)).Then(test_support::Press(Qt::Key_Escape));
  Press("Button1");
  EXPECT_EQ(form.windowTitle(), path);
  EXPECT_EQ(PaneText("Memo1"), Screen(WorkedExample::Report(true)));
}

TEST_F(ScriptedCalculatorWindow, AFailedRunShowsItsMessageInTheErrorBox) {
  // All cases feed one script, so each lists just the answers its run takes; leftovers would be
  // read by the next case. The bad column still comes with three answers because conversion waits
  // until all prompts are done, and the absent report has none because that run fails before the
  // first prompt. A blank after the 3 is an error, as numbers are not trimmed at the end.
  const struct {
    const char* name;
    bool report_exists;
    std::vector<std::optional<std::string>> answers;
    QString message;  // %1: the report's path
  } cases[] = {
      {"a column that is no number",
       true,
       {"3 ", "QQ9XX", "12"},
       "'3 ' is not a valid integer value."},
      {"an empty own zone", true, {"3", "QQ9XX", ""}, "'' is not a valid integer value."},
      {"a Cyrillic own zone",
       true,
       {"3", "QQ9XX", "Ж"},
       QString::fromUtf8("'Ж' is not a valid integer value.")},
      {"a report that does not exist", false, {}, "Cannot open file %1."},
      {"a callsign that cannot name a file",
       true,
       {"3", "QQ/9", "12"},
       "Cannot create file C:\\QQ/9_itog.cbr  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path report =
        c.report_exists ? Report(WorkedExample::Report(true)) : reports.path() / "missing.txt";
    Answer(report, c.answers);
    // Being optional, it keeps "no box appeared" apart from a box with empty text.
    std::optional<QString> shown;
    ModalDriver operator_;
    operator_.Then(test_support::ReadBox([&](const QMessageBox& box) {
      shown = box.text();
      EXPECT_EQ(box.icon(), QMessageBox::Critical);
      EXPECT_EQ(box.windowTitle(), desktop::ApplicationTitle());
    }));
    Press("Button1");
    // replace() changes the string it is called on, so the placeholder is filled in on a copy.
    // Messages without %1 pass through unchanged.
    EXPECT_EQ(shown, QString(c.message).replace("%1", QString::fromStdString(report.string())));
    // The window stays as the run left it: the title names the chosen report.
    EXPECT_EQ(form.windowTitle(), QString::fromStdString(report.string()));
  }
}

// The pane shows the report as the failed run left it, whose lines the run has moved up over
// the empty ones: the cursor goes to the failing code there.
TEST_F(ScriptedCalculatorWindow, AfterTheErrorBoxTheCursorIsOnTheFailingLine) {
  const auto lines = [](int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
  };
  // In the second case the failing line is fifth in the file, but the two empty lines before it
  // are squeezed out, leaving 12ABC at 0, 599 at 1 and 1-ABC at 2. The last case is ten loading
  // steps long, so the pane is still filling when the box closes and the cursor must wait for its
  // line.
  const struct {
    const char* name;
    std::string report;
    int pane_line;  // from 0
  } cases[] = {
      {"the first line", "1-ABC\r\n12ABC\r\n", 0},
      {"after empty lines", "12ABC\r\n\r\n\r\n599\r\n1-ABC\r\n599\r\n", 2},
      {"below the first screen", lines(60, "12ABC") + "1-ABC\r\n" + lines(60, "599"), 60},
      {"in a report still arriving after the box",
       lines(10 * desktop::Pane::kLinesPerStep, "12ABC") + "1-ABC",
       10 * desktop::Pane::kLinesPerStep},
  };
  // The window has to be visible for the viewport check below to work on a real layout.
  form.show();
  QPlainTextEdit& pane = Control<QPlainTextEdit>("Memo1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Column 1 makes the code start at the beginning of the line, so "1-ABC" is read whole and its
    // first two characters fail as a zone number.
    Answer(Report(c.report), {"1", "QQ9XX", "12"});
    std::optional<QString> shown;
    ModalDriver operator_;
    operator_.Then(test_support::ReadBox([&](const QMessageBox& box) { shown = box.text(); }));
    Press("Button1");
    EXPECT_EQ(shown, "'1-' is not a valid integer value.");
    // The pane takes no typing until every line has arrived.
    for (int i = 0; i < 1000 && pane.isReadOnly(); ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(pane.isReadOnly());
    EXPECT_EQ(pane.textCursor().blockNumber(), c.pane_line);
    EXPECT_EQ(pane.textCursor().positionInBlock(), 0);
    // The failing line is still bare, without the points, club and zone that scored lines get
    // appended.
    EXPECT_EQ(pane.textCursor().block().text().toStdString(), "1-ABC");
    // Setting the cursor is not enough: the pane must also have scrolled to it, which matters for
    // the line at index 60 and beyond.
    EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect()));
    EXPECT_EQ(PaneText("Memo1"), Screen(form.state().report.Text()));
  }
}

TEST_F(ScriptedCalculatorWindow, ACancelledPromptEndsTheRunQuietly) {
  // Answers stop at the cancelled prompt, since later ones are not asked. The callsign field shows
  // how far the run came: 11 blanks until the callsign is given, then the callsign itself.
  const struct {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    QString callsign_field;
  } cases[] = {
      {"the column", {std::nullopt}, QString(11, ' ')},
      {"the callsign", {"3", std::nullopt}, QString(11, ' ')},
      {"the own zone", {"3", "QQ9XX", std::nullopt}, "QQ9XX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(Report(WorkedExample::Report(true)), c.answers);
    ModalDriver no_dialogs;
    Press("Button1");
    EXPECT_EQ(FieldText("Edit2"), c.callsign_field);
    for (const char* field : {"Edit1", "Edit3", "Edit4", "Edit5"}) {
      EXPECT_EQ(FieldText(field), QString(11, ' ')) << field;
    }
    EXPECT_EQ(PaneText("Memo1"), Screen(WorkedExample::Report(true)));
    // Memo2 keeps its starting text, so the side panes are not touched before scoring begins.
    EXPECT_EQ(PaneText("Memo2"), "Memo2\n");
    EXPECT_TRUE(NamesIn(results.path() / "drive_c").empty());
  }
}

TEST_F(ScriptedCalculatorWindow, AnUntouchedReportReadsBackByteForByte) {
  // "Жук", the byte 0x98 that Windows-1251 leaves undefined, a no-break space, "№" and "Ё".
  const std::string bytes = "\xC6\xF3\xEA \x98\xA0 \xB9\r\n\xA8\xB8 599\r\n";
  // Cancelling the column prompt leaves the report loaded but unscored, so the pane shows the
  // file's own text.
  Answer(Report(bytes), {std::nullopt});
  Press("Button1");
  // Byte 0x98 appears as the control character U+0098 and 0xA0 as U+00A0, so each byte has a
  // distinct character to be converted back from.
  EXPECT_EQ(PaneText("Memo1"), QString::fromUtf8("Жук \xC2\x98\xC2\xA0 №\nЁё 599\n"));
  // The second run opens no file and works from the pane, so its report must come back to the
  // original bytes, CRLF breaks included.
  Answer(std::nullopt, {std::nullopt});
  Press("Button1");
  EXPECT_EQ(form.state().report.Text(), bytes);
}

TEST_F(ScriptedCalculatorWindow, TheNextRunScoresWhatTheOperatorTyped) {
  QPlainTextEdit& report = Control<QPlainTextEdit>("Memo1");
  // With everything selected, the typed text replaces the starting "Memo1" line and leaves a
  // single line with no break after it.
  report.selectAll();
  test_support::Type(report, QString::fromUtf8("Жук7 x"));
  Answer(std::nullopt, {"1", "QQ9XX", "12"});
  ModalDriver no_dialogs;
  Press("Button1");
  EXPECT_EQ(FieldText("Edit1"), "5");
  EXPECT_EQ(FieldText("Edit4"), "1");
  // A club was found but no zone, so the total is 5 * (0 + 1) = 5.
  EXPECT_EQ(FieldText("Edit5"), "5");
  EXPECT_EQ(PaneText("Memo3"), QString::fromUtf8("Жук7"));
  // The record holds the code "Жук7", not the whole typed line with its " x": code, 10 blanks,
  // points, 6 blanks, club, 4 blanks and a zone of 13 blanks, with no line break at the end. The
  // literals are split before the 7 because a hex escape would otherwise take it as another digit.
  EXPECT_EQ(ReadBytes(ResultFile("Ball_OSO.cbr")),
            "\xC6\xF3\xEA"
            "7" +
                Blanks(10) + "5" + Blanks(6) +
                "\xC6\xF3\xEA"
                "7" +
                Blanks(4) + Blanks(13));
}

}  // namespace
}  // namespace qsotally
