// Load and save of line documents against real files; what happens when the file system
// says no is in faults/line_document_faults_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/path_text.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/recording_file_system.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace text {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test_support::ReadBytes;
using test_support::SnapshotOf;
using test_support::WriteBytes;

std::string AllBytesButNul() {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Load, NormalisesLineBreaksAndStopsAtTheFirstNul) {
  const std::string block(65535, 'a');  // puts what follows on the edge of a 64 KiB read
  std::string binary_loaded = AllBytesButNul();
  binary_loaded.replace(12, 1, "\r\n");  // CR (13) followed by 14
  binary_loaded.replace(9, 1, "\r\n");   // lone LF (10)
  const struct {
    const char* name;
    std::string file;
    std::string text;
  } cases[] = {
      {"empty file", "", ""},
      {"lone LF and lone CR", "a\nb\rc", "a\r\nb\r\nc"},
      {"CR CR LF", "a\r\r\nb", "a\r\n\r\nb"},
      {"CR only", "a\rb\r", "a\r\nb\r\n"},
      {"LF only", "\n\nx\n", "\r\n\r\nx\r\n"},
      {"byte 0", "ab\0c\r\n"s, "ab"},
      {"UTF-8 byte order mark", "\xEF\xBB\xBFx", "x"},
      {"binary", AllBytesButNul(), binary_loaded},
      {"CR LF split by a read", block + "\r\nb", block + "\r\nb"},
      {"lone CR at the end of a read", block + "\rb", block + "\r\nb"},
      {"byte 0 in a later read", block + "xyz\0\n"s, block + "xyz"},
  };
  test_support::ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder / "in.txt", c.file);
    LineDocument doc("old\r\n");
    doc.Load(folder / "in.txt");
    EXPECT_EQ(doc.Text(), c.text);
  }
}

TEST(Load, ReadsAFiveMillionByteLine) {
  test_support::ScratchFolder folder;
  const std::string line(5'000'000, 'q');
  WriteBytes(folder / "long.txt", line);
  LineDocument doc;
  doc.Load(folder / "long.txt");
  EXPECT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.LineView(0), line);
}

TEST(Save, WritesTheTextByteForByteAndNothingElse) {
  const struct {
    const char* name;
    std::string text;  // set as it is, lone CR and LF included
    std::string file;
  } cases[] = {
      {"empty text", "", ""},
      {"lone LF kept", "a\nb", "a\nb"},
      {"no line break added", "a\r\nb", "a\r\nb"},
      {"final line break kept", "a\r\n", "a\r\n"},
      {"Windows-1251 bytes", "\xCF\xF0\xE8\xE2\xE5\xF2\xB9", "\xCF\xF0\xE8\xE2\xE5\xF2\xB9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchFolder folder;
    WriteBytes(folder / "out.txt", "a longer text that was there before");
    const LineDocument doc(c.text);
    doc.Save(folder / "out.txt");
    EXPECT_EQ(doc.Text(), c.text);
    const test_support::FolderSnapshot after = SnapshotOf(folder.path());
    ASSERT_EQ(after.size(), 1u) << "a temporary file was left";
    EXPECT_EQ(after.at("out.txt").content, c.file);
  }
}

TEST(Save, WritesBackWhatWasLoadedWithNormalisedLineBreaks) {
  test_support::ScratchFolder folder;
  WriteBytes(folder / "in.txt", "a\nb\rc\0tail"s);
  LineDocument doc;
  doc.Load(folder / "in.txt");
  EXPECT_EQ(doc.LineCount(), 3);
  doc.Save(folder / "new.txt");
  EXPECT_EQ(ReadBytes(folder / "new.txt"), "a\r\nb\r\nc");
}

// The new bytes reach the disk before the rename shows them, and the rename reaches it before
// the save returns; unless the caller syncs many saves at once later.
TEST(Save, FlushesTheFileThenRenamesItThenFlushesTheFolderUnlessToldToSyncLater) {
  const struct {
    Durability durability;
    std::vector<std::string> calls;
  } cases[] = {
      {Durability::kSyncEachFile,
       {"resolve", "examine", "list", "create", "write", "flush", "close", "rename",
        "sync folder"}},
      {Durability::kSyncLater,
       {"resolve", "examine", "list", "create", "write", "close", "rename"}},
  };
  for (const auto& c : cases) {
    test_support::ScratchFolder folder;
    WriteBytes(folder / "out.txt", "old");
    test_support::RecordingFileSystem recorder;

    WriteFileReplacing(
        recorder, folder / "out.txt", "out.txt", [](const ByteSink& sink) { sink("new"); },
        c.durability);

    EXPECT_EQ(recorder.calls, c.calls);
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "new");
  }
  test_support::ScratchFolder folder;
  test_support::RecordingFileSystem recorder;
  WriteFileReplacing(recorder, folder / "out.txt", "out.txt",
                     [](const ByteSink& sink) { sink("new"); });
  EXPECT_EQ(recorder.synced_folder, folder.path());
}

// A save killed before its rename leaves its temporary file; the next save of the same target
// removes it, and nothing else: not another target's, not a name of another form, not a
// folder or a link, and not the temporary of a save going on in a process that runs.
TEST(Save, RemovesTheTemporaryFilesThatEndedProcessesLeftForTheSameTarget) {
  // A process id that no process has: Linux's stop at 2^22, and Windows' are multiples of 4.
  const std::string ended = ".2147483647.";
  const struct {
    std::string name;
    bool kept;
  } files[] = {
      {".~save.out.txt" + ended + "123456", false},   // what a killed save left
      {".~save.other.txt" + ended + "123456", true},  // another target's
      {".~save.out.txt" + ended + "123456a", true},   // a unique part of another length
      {".~save.out.txt" + ended + "12-456", true},    // or of other characters
      {".~save.out.txt.2147483647", true},            // no unique part
      {".~save.out.txt.2147483647x.123456", true},    // a process id that is no number
      {".~save.out.txt.02147483647.123456", true},    // nor one written as saves write it
      {"out.txt" + ended + "123456", true},           // no mark of a save
  };
  test_support::ScratchFolder folder;
  WriteBytes(folder / "out.txt", "old");
  std::vector<std::string> kept = {"out.txt"};
  for (const auto& file : files) {
    WriteBytes(folder / file.name, "left");
    if (file.kept) kept.push_back(file.name);
  }
  const std::string folder_name = ".~save.out.txt" + ended + "111111";
  fs::create_directory(folder / folder_name);
  kept.push_back(folder_name);
  // Windows lets only some users make links; where none can be made, none is checked.
  const std::string link_name = ".~save.out.txt" + ended + "222222";
  std::error_code no_link;
  fs::create_symlink("out.txt", folder / link_name, no_link);
  if (!no_link) kept.push_back(link_name);
  const std::unique_ptr<platform::NewFile> going_on =
      platform::NativeFileSystem().CreateTemporary(folder.path(), folder / "out.txt");
  ASSERT_TRUE(going_on);
  kept.push_back(platform::PathToUtf8(going_on->path().filename()));

  WriteFileReplacing(folder / "out.txt", "out.txt", "new");

  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(test_support::NamesIn(folder.path()), kept);
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "new");
}

TEST(SyncFileSystem, SyncsTheFileSystemOfAFolderAndRefusesAMissingOne) {
  test_support::ScratchFolder folder;
  EXPECT_EQ(test_support::MessageOf([&] { SyncFileSystem(folder.path()); }), "");
  EXPECT_EQ(test_support::MessageOf([&] { SyncFileSystem(folder / "missing"); }),
            "Stream write error");
}

TEST(Save, AStepThatFailsLeavesTheTargetAsItWasAndNoTemporaryFile) {
  const struct {
    const char* step;
    const char* message;
    const char* content;  // of the target afterwards
  } cases[] = {
      {"examine", "Cannot create file out.txt", "old"},
      // Only the search for what killed saves left is lost: the save goes on.
      {"list", "", "new"},
      {"create", "Cannot create file out.txt", "old"},
      {"write", "Stream write error", "old"},
      {"flush", "Stream write error", "old"},
      {"close", "Stream write error", "old"},
      {"rename", "Cannot create file out.txt", "old"},
      // The new file is in place, but nothing says it would survive a crash: the save fails.
      {"sync folder", "Stream write error", "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    test_support::ScratchFolder folder;
    WriteBytes(folder / "out.txt", "old");
    test_support::RecordingFileSystem recorder;
    recorder.failing = c.step;

    EXPECT_EQ(test_support::MessageOf([&] {
                WriteFileReplacing(recorder, folder / "out.txt", "out.txt",
                                   [](const ByteSink& sink) { sink("new"); });
              }),
              c.message);
    EXPECT_EQ(ReadBytes(folder / "out.txt"), c.content);
    EXPECT_EQ(test_support::NamesIn(folder.path()), std::vector<std::string>{"out.txt"});
  }
}

TEST(Load, AFileThatCannotBeOpenedGivesTheOpenError) {
  test_support::ScratchFolder folder;
  WriteBytes(folder / "in.txt", "text");
  test_support::RecordingFileSystem recorder;
  recorder.failing = "open";
  EXPECT_EQ(test_support::MessageOf([&] {
              ReadNormalisedText(recorder, folder / "in.txt", "C:\\in.txt", 1024, std::nullopt);
            }),
            "Cannot open file C:\\in.txt");
}

}  // namespace
}  // namespace text
