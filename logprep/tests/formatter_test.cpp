/*
 * Drives Begin and Save on a bare FormatterState, without a window. A test queues the answers in
 * files_to_open and files_to_save, where nullopt stands for a cancelled dialog, and then reads
 * what the scripted dialogue recorded: messages shown and names offered. The title links the two
 * steps: Begin puts the chosen path there, Save offers it and replaces it with the path saved to.
 * A Cabrillo log is the exception, as Save then offers a new file beside it.
 */
#include "logprep/formatter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/utf16.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace logprep {
namespace {

namespace fs = std::filesystem;
using test_support::Fixture;
using test_support::FixturePath;
using test_support::ReadBytes;
using test_support::ScratchFolder;
using test_support::WriteBytes;

// What a new state's report holds before anything is loaded.
constexpr const char* kInitialPane = "Memo1\r\n";
// The capacity of the pane in the tests that pass it.
constexpr std::size_t kSmallCapacity = 1024;

// Every test starts with an empty folder, a new state and an empty script. folder_ is taken from
// scratch_ and so has to follow it.
class FormatterTest : public testing::Test {
 protected:
  // Returns the full path, ready to be queued as an answer.
  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path file = scratch_ / name;
    WriteBytes(file, bytes);
    return file;
  }

  ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
  FormatterState state_;
  test_support::ScriptedDialogue dialogue_;
};

TEST_F(FormatterTest, InstructionIsOneParagraphOf272Windows1251Bytes) {
  // Counted after conversion, at one byte a character; in UTF-8 a Cyrillic letter takes two.
  const std::string message = text::Utf8ToCp1251(kInstructionMessage);
  EXPECT_EQ(message.size(), 272u);
  EXPECT_EQ(message.find_first_of("\r\n?"), std::string::npos);
}

TEST_F(FormatterTest, BeginLoadsNormalisesAndShowsTheInstruction) {
  // Holds a lone LF and a lone CR; both load as CR LF.
  const fs::path raw = WriteFile("raw.txt", "alpha  599, 015!\n..599 ok?\rend");
  dialogue_.files_to_open.push_back(raw);

  Begin(state_, dialogue_);

  EXPECT_EQ(state_.title, platform::PathToUtf8(raw));
  EXPECT_EQ(state_.report.Text(), "alpha 599 015 \r\n 599 ok \r\nend ");
  EXPECT_EQ(dialogue_.messages, std::vector{text::Utf8ToCp1251(kInstructionMessage)});
}

TEST_F(FormatterTest, BeginReadsAUtf16ReportAsItsWindows1251Text) {
  // FF FE is the byte order mark of little-endian UTF-16. The comma and blank between the words
  // collapse into one blank.
  dialogue_.files_to_open.push_back(
      WriteFile("raw.txt", "\xFF\xFE" + test_support::Utf16Bytes(u"Привет, мир!\n599", true)));

  Begin(state_, dialogue_);

  EXPECT_EQ(state_.report.Text(), "\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0 \r\n599 ");
}

TEST_F(FormatterTest, AfterACabrilloLogSaveOffersAFileBesideItUntilTheNextBegin) {
  const fs::path log = folder_ / "RA3ABC.cbr";
  fs::copy_file(FixturePath("cabrillo/RA3ABC.cbr"), log);
  const std::string original = ReadBytes(log);
  // The first Begin opens the log and the second is cancelled. Both saves are cancelled too, since
  // the offered names are recorded anyway.
  dialogue_.files_to_open = {log, std::nullopt};
  dialogue_.files_to_save = {std::nullopt, std::nullopt};

  Begin(state_, dialogue_);
  EXPECT_EQ(state_.report.Text(), Fixture("cabrillo/RA3ABC_qso.txt"));
  EXPECT_EQ(state_.title, platform::PathToUtf8(log));
  Save(state_, dialogue_);
  // A second Begin finds no Cabrillo log any more: the pane and the offer go back to before.
  Begin(state_, dialogue_);
  Save(state_, dialogue_);

  // The second offer is the log's own path, because a cancelled Begin leaves the title alone.
  EXPECT_EQ(dialogue_.save_presets,
            (std::vector<std::string>{platform::PathToUtf8(folder_ / "RA3ABC_qso.txt"),
                                      platform::PathToUtf8(log)}));
  // The instruction appears after a cancelled choice as well.
  EXPECT_EQ(dialogue_.messages.size(), 2u);
  EXPECT_EQ(ReadBytes(log), original);
}

TEST_F(FormatterTest, NamesTheFileForTheQsoLinesBesideTheLog) {
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC.cbr"), "/logs/LZ1ABC_qso.txt");
  // Only the last extension is dropped, so .2026 stays; a name without one just gains the suffix.
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC.2026.log"), "/logs/LZ1ABC.2026_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC"), "/logs/LZ1ABC_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("LZ1ABC.cbr"), "LZ1ABC_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("C:\\логи 中文\\LZ1ABC.cbr"), "C:\\логи 中文\\LZ1ABC_qso.txt");
}

TEST_F(FormatterTest, BeginCancelledNormalisesThePaneAsItIsAndAgainChangesNothing) {
  dialogue_.files_to_open = {std::nullopt, std::nullopt};

  Begin(state_, dialogue_);
  // The initial text ends in LF, which is no separator, so a blank is appended. The second pass
  // finds that blank and adds none.
  EXPECT_EQ(state_.report.Text(), "Memo1\r\n ");
  Begin(state_, dialogue_);
  EXPECT_EQ(state_.report.Text(), "Memo1\r\n ");

  EXPECT_EQ(state_.title, kWindowTitle);
  EXPECT_EQ(dialogue_.messages.size(), 2u);
}

TEST_F(FormatterTest, FailedLoadLeavesThePathInTheTitleAndStopsBegin) {
  // Half the capacity in lone LFs doubles to just past it once every LF becomes CR LF.
  const fs::path too_large = WriteFile("large.txt", std::string(kSmallCapacity / 2 + 1, '\n'));
  const struct {
    const char* what;
    fs::path file;
    std::string message;
  } cases[] = {
      {"missing", folder_ / "missing.txt",
       "Cannot open file " + platform::PathToUtf8(folder_ / "missing.txt")},
      {"too large", too_large, "Text exceeds memo capacity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With 1024 bytes of capacity, the 513 LFs of the large file grow to 1026 bytes.
    FormatterState state(kSmallCapacity);
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open.push_back(c.file);
    dialogue.files_to_save.push_back(std::nullopt);

    try {
      Begin(state, dialogue);
      ADD_FAILURE() << "Begin did not fail";
    } catch (const text::Error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
    // The title is set before the load and the report after it, so a failure leaves the new path
    // above the old text, and no instruction is shown.
    EXPECT_EQ(state.title, platform::PathToUtf8(c.file));
    EXPECT_EQ(state.report.Text(), kInitialPane);
    EXPECT_TRUE(dialogue.messages.empty());

    Save(state, dialogue);  // cancelled: only the offered name matters here
    EXPECT_EQ(dialogue.save_presets, std::vector{platform::PathToUtf8(c.file)});
  }
}

TEST_F(FormatterTest, SaveOffersTheTitleWritesTheBytesAndThenTakesThePath) {
  const fs::path report = folder_ / "QQ0ZZZ_urez";
  state_.report.SetText("a\nb \xc6\r\n");  // a lone LF and a Cyrillic byte go out unchanged
  dialogue_.files_to_save.push_back(report);

  Save(state_, dialogue_);

  // Nothing was opened, so the name offered is the window's initial title.
  EXPECT_EQ(dialogue_.save_presets, std::vector{std::string(kWindowTitle)});
  EXPECT_EQ(ReadBytes(report), "a\nb \xc6\r\n");
  EXPECT_EQ(state_.title, platform::PathToUtf8(report));
}

TEST_F(FormatterTest, SaveAfterBeginReplacesTheRawReport) {
  const fs::path raw = WriteFile("raw.txt", "...12 May");
  dialogue_.files_to_open.push_back(raw);
  // The same path is opened and saved, so the raw bytes are overwritten.
  dialogue_.files_to_save.push_back(raw);

  Begin(state_, dialogue_);
  Save(state_, dialogue_);

  EXPECT_EQ(dialogue_.save_presets, std::vector{platform::PathToUtf8(raw)});
  // The leading dots vanish instead of becoming a blank, and one blank is added at the end.
  EXPECT_EQ(ReadBytes(raw), "12 May ");
}

TEST_F(FormatterTest, SaveCancelledOrFailedKeepsTheTitleAndWritesNothing) {
  const fs::path unreachable = folder_ / "no-such-folder" / "out.txt";
  // The first Save is cancelled and the second fails, as the folder to write into does not exist.
  dialogue_.files_to_save = {std::nullopt, unreachable};

  Save(state_, dialogue_);
  EXPECT_EQ(state_.title, kWindowTitle);

  try {
    Save(state_, dialogue_);
    ADD_FAILURE() << "Save did not fail";
  } catch (const text::Error& error) {
    EXPECT_EQ(error.what(), "Cannot create file " + platform::PathToUtf8(unreachable));
  }
  EXPECT_EQ(state_.title, kWindowTitle);
  // Equal to the end iterator, so the folder is empty: the failed Save left no partial file.
  EXPECT_EQ(fs::directory_iterator(folder_), fs::directory_iterator());
}

}  // namespace
}  // namespace logprep
