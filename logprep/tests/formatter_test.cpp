#include "logprep/formatter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "text/cp1251.h"
#include "text/errors.h"
#include "text/scripted_dialogue.h"

namespace logprep {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInitialPane = "Memo1\r\n";

class FormatterTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("logprep-formatter-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path file = folder_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
  FormatterState state_;
  text::ScriptedDialogue dialogue_;
};

TEST_F(FormatterTest, InstructionIsOneParagraphOf272Windows1251Bytes) {
  const std::string message = text::Utf8ToCp1251(kInstructionMessage);
  EXPECT_EQ(message.size(), 272u);
  EXPECT_EQ(message.find_first_of("\r\n?"), std::string::npos);
}

TEST_F(FormatterTest, BeginLoadsNormalisesAndShowsTheInstruction) {
  const fs::path raw = WriteFile("raw.txt", "alpha  599, 015!\n..599 ok?\rend");
  dialogue_.files_to_open.push_back(raw);

  Begin(state_, dialogue_);

  EXPECT_EQ(state_.title, raw.string());
  EXPECT_EQ(state_.report.Text(), "alpha 599 015 \r\n 599 ok \r\nend ");
  EXPECT_EQ(dialogue_.messages, std::vector{text::Utf8ToCp1251(kInstructionMessage)});
}

TEST_F(FormatterTest, BeginReadsAUtf16ReportAsItsWindows1251Text) {
  std::string utf16le = "\xFF\xFE";
  for (const char16_t c : std::u16string_view(u"Привет, мир!\n599")) {
    utf16le += static_cast<char>(c & 0xFF);
    utf16le += static_cast<char>(c >> 8);
  }
  dialogue_.files_to_open.push_back(WriteFile("raw.txt", utf16le));

  Begin(state_, dialogue_);

  EXPECT_EQ(state_.report.Text(), "\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0 \r\n599 ");
}

TEST_F(FormatterTest, AfterACabrilloLogSaveOffersAFileBesideItUntilTheNextBegin) {
  const fs::path log = folder_ / "RA3ABC.cbr";
  fs::copy_file(fs::path(TESTDATA_DIR) / "cabrillo" / "RA3ABC.cbr", log);
  const std::string original = ReadFile(log);
  dialogue_.files_to_open = {log, std::nullopt};
  dialogue_.files_to_save = {std::nullopt, std::nullopt};

  Begin(state_, dialogue_);
  EXPECT_EQ(state_.report.Text(), ReadFile(fs::path(TESTDATA_DIR) / "cabrillo" / "RA3ABC_qso.txt"));
  EXPECT_EQ(state_.title, log.string());
  Save(state_, dialogue_);
  // A second Begin finds no Cabrillo log any more: the pane and the offer go back to before.
  Begin(state_, dialogue_);
  Save(state_, dialogue_);

  EXPECT_EQ(dialogue_.save_presets,
            (std::vector<std::string>{(folder_ / "RA3ABC_qso.txt").string(), log.string()}));
  EXPECT_EQ(dialogue_.messages.size(), 2u);
  EXPECT_EQ(ReadFile(log), original);
}

TEST_F(FormatterTest, NamesTheFileForTheQsoLinesBesideTheLog) {
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC.cbr"), "/logs/LZ1ABC_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC.2026.log"), "/logs/LZ1ABC.2026_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("/logs/LZ1ABC"), "/logs/LZ1ABC_qso.txt");
  EXPECT_EQ(QsoLinesFileFor("LZ1ABC.cbr"), "LZ1ABC_qso.txt");
}

TEST_F(FormatterTest, BeginCancelledNormalisesThePaneAsItIsAndAgainChangesNothing) {
  dialogue_.files_to_open = {std::nullopt, std::nullopt};

  Begin(state_, dialogue_);
  EXPECT_EQ(state_.report.Text(), "Memo1\r\n ");
  Begin(state_, dialogue_);
  EXPECT_EQ(state_.report.Text(), "Memo1\r\n ");

  EXPECT_EQ(state_.title, kWindowTitle);
  EXPECT_EQ(dialogue_.messages.size(), 2u);
}

TEST_F(FormatterTest, FailedLoadLeavesThePathInTheTitleAndStopsBegin) {
  // Half the capacity in lone LFs doubles to just past it once every LF becomes CR LF.
  const fs::path too_large =
      WriteFile("large.txt", std::string(text::LineDocument::kCapacity / 2 + 1, '\n'));
  const struct {
    const char* what;
    fs::path file;
    std::string message;
  } cases[] = {
      {"missing", folder_ / "missing.txt",
       "Cannot open file " + (folder_ / "missing.txt").string()},
      {"too large", too_large, "Text exceeds memo capacity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormatterState state;
    text::ScriptedDialogue dialogue;
    dialogue.files_to_open.push_back(c.file);
    dialogue.files_to_save.push_back(std::nullopt);

    try {
      Begin(state, dialogue);
      ADD_FAILURE() << "Begin did not fail";
    } catch (const text::Error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_EQ(state.title, c.file.string());
    EXPECT_EQ(state.report.Text(), kInitialPane);
    EXPECT_TRUE(dialogue.messages.empty());

    Save(state, dialogue);  // cancelled: only the offered name matters here
    EXPECT_EQ(dialogue.save_presets, std::vector{c.file.string()});
  }
}

TEST_F(FormatterTest, SaveOffersTheTitleWritesTheBytesAndThenTakesThePath) {
  const fs::path report = folder_ / "QQ0ZZZ_urez";
  state_.report.SetText("a\nb \xc6\r\n");  // a lone LF and a Cyrillic byte go out unchanged
  dialogue_.files_to_save.push_back(report);

  Save(state_, dialogue_);

  EXPECT_EQ(dialogue_.save_presets, std::vector{std::string(kWindowTitle)});
  EXPECT_EQ(ReadFile(report), "a\nb \xc6\r\n");
  EXPECT_EQ(state_.title, report.string());
}

TEST_F(FormatterTest, SaveAfterBeginReplacesTheRawReport) {
  const fs::path raw = WriteFile("raw.txt", "...12 May");
  dialogue_.files_to_open.push_back(raw);
  dialogue_.files_to_save.push_back(raw);

  Begin(state_, dialogue_);
  Save(state_, dialogue_);

  EXPECT_EQ(dialogue_.save_presets, std::vector{raw.string()});
  EXPECT_EQ(ReadFile(raw), "12 May ");
}

TEST_F(FormatterTest, SaveCancelledOrFailedKeepsTheTitleAndWritesNothing) {
  const fs::path unreachable = folder_ / "no-such-folder" / "out.txt";
  dialogue_.files_to_save = {std::nullopt, unreachable};

  Save(state_, dialogue_);
  EXPECT_EQ(state_.title, kWindowTitle);

  try {
    Save(state_, dialogue_);
    ADD_FAILURE() << "Save did not fail";
  } catch (const text::Error& error) {
    EXPECT_EQ(error.what(), "Cannot create file " + unreachable.string());
  }
  EXPECT_EQ(state_.title, kWindowTitle);
  EXPECT_EQ(fs::directory_iterator(folder_), fs::directory_iterator());
}

}  // namespace
}  // namespace logprep
