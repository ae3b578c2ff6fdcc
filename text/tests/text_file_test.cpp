// Load and save of line documents against real files. The cases that need a failing file
// system (a file the process may not read, a disk that fills up) run in a forked child whose
// limits or user are changed, so they work the same when the tests run as root.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "text/errors.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace text {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TempFolder {
 public:
  TempFolder() {
    std::string name = (fs::temp_directory_path() / "text_file_test.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a folder holds, deep: each entry's kind, permission bits and bytes (or link target).
struct Entry {
  fs::file_type type;
  fs::perms perms;
  std::string content;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

// Walks the folder by hand: the library's recursive walk follows links and trips over a loop.
void AddToSnapshot(const fs::path& folder, const fs::path& root, Snapshot& snapshot) {
  for (const auto& item : fs::directory_iterator(folder)) {
    const fs::file_status status = item.symlink_status();
    std::string content;
    if (status.type() == fs::file_type::regular) content = ReadBytes(item.path());
    if (status.type() == fs::file_type::symlink) content = fs::read_symlink(item.path()).string();
    if (status.type() == fs::file_type::directory) AddToSnapshot(item.path(), root, snapshot);
    snapshot[item.path().lexically_relative(root).string()] = {status.type(), status.permissions(),
                                                               content};
  }
}

Snapshot SnapshotOf(const fs::path& folder) {
  Snapshot snapshot;
  AddToSnapshot(folder, folder, snapshot);
  return snapshot;
}

bool HasTemporaryFiles(const fs::path& folder) {
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path().filename().string().starts_with(".~save.")) return true;
  }
  return false;
}

// The message of the error that `action` throws, or "(no error)".
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

// Runs `body` in a forked child and gives its exit status; the child never returns into the
// test framework. -1 means the child did not exit normally.
int StatusOfChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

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
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder / "in.txt", c.file);
    LineDocument doc("old\r\n");
    doc.Load(folder / "in.txt");
    EXPECT_EQ(doc.Text(), c.text);
  }
}

TEST(Load, ReadsAFiveMillionByteLine) {
  TempFolder folder;
  const std::string line(5'000'000, 'q');
  WriteBytes(folder / "long.txt", line);
  LineDocument doc;
  doc.Load(folder / "long.txt");
  EXPECT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.Line(0), line);
}

TEST(Load, OpenErrorNamesTheFileAsPassedAndKeepsTheText) {
  TempFolder folder;
  fs::create_directory(folder / "dir");
  const std::string names[] = {(folder / "missing.txt").string(), "no/such/folder/x.txt",
                               "C:\\x.txt", (folder / "dir").string()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LineDocument doc("kept\r\n");
    EXPECT_EQ(ErrorOf([&] { doc.Load(name); }), "Cannot open file " + name);
    EXPECT_EQ(doc.Text(), "kept\r\n");
  }
}

TEST(Load, OpenErrorForAFileItMayNotRead) {
  TempFolder folder;
  const fs::path file = folder / "secret.txt";
  WriteBytes(file, "secret");
  ::chmod(file.c_str(), 0600);
  const auto try_load = [&] {
    LineDocument doc("kept");
    if (ErrorOf([&] { doc.Load(file); }) != "Cannot open file " + file.string()) return 1;
    return doc.Text() == "kept" ? 0 : 2;
  };
  if (::geteuid() != 0) {
    ::chmod(file.c_str(), 0);
    EXPECT_EQ(try_load(), 0);
    return;
  }
  // A superuser reads everything: read as "nobody" instead, who may search the folder.
  ::chmod(folder.path().c_str(), 0755);
  const int status = StatusOfChild([&] {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
    return try_load();
  });
  EXPECT_EQ(status, 0) << "1: wrong or no error, 2: text changed, 3: could not drop to nobody";
}

TEST(Load, RefusesATextPastTheCapacityAndKeepsTheText) {
  TempFolder folder;
  const fs::path file = folder / "big.txt";
  {
    // Lines of 1024 bytes, line break included, that fill the capacity exactly.
    const std::string line = std::string(1022, 'a') + "\r\n";
    std::string mebibyte;
    while (mebibyte.size() < (1u << 20)) mebibyte += line;
    std::ofstream out(file, std::ios::binary);
    for (std::size_t written = 0; written < LineDocument::kCapacity; written += mebibyte.size()) {
      out << mebibyte;
    }
  }
  LineDocument full;
  full.Load(file);
  EXPECT_EQ(full.TextLength(), LineDocument::kCapacity);
  EXPECT_EQ(full.LineCount(), 65536);

  std::ofstream(file, std::ios::binary | std::ios::app) << 'z';
  LineDocument doc("kept");
  EXPECT_EQ(ErrorOf([&] { doc.Load(file); }), "Text exceeds memo capacity");
  EXPECT_EQ(doc.Text(), "kept");

  // Every lone LF grows into CR LF: half the capacity and one byte is too much.
  WriteBytes(file, std::string(LineDocument::kCapacity / 2 + 1, '\n'));
  EXPECT_EQ(ErrorOf([&] { doc.Load(file); }), "Text exceeds memo capacity");
  EXPECT_EQ(doc.Text(), "kept");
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
    for (const Durability durability : {Durability::kSyncEachFile, Durability::kSyncLater}) {
      SCOPED_TRACE(c.name + " synced "s + (durability == Durability::kSyncLater ? "later" : "now"));
      TempFolder folder;
      WriteBytes(folder / "out.txt", "a longer text that was there before");
      const LineDocument doc(c.text);
      doc.Save(folder / "out.txt", "out.txt", durability);
      EXPECT_EQ(doc.Text(), c.text);
      const Snapshot after = SnapshotOf(folder.path());
      ASSERT_EQ(after.size(), 1u) << "a temporary file was left";
      EXPECT_EQ(after.at("out.txt").content, c.file);
    }
  }
}

TEST(Save, WritesBackWhatWasLoadedWithNormalisedLineBreaks) {
  TempFolder folder;
  WriteBytes(folder / "in.txt", "a\nb\rc\0tail"s);
  LineDocument doc;
  doc.Load(folder / "in.txt");
  EXPECT_EQ(doc.LineCount(), 3);
  doc.Save(folder / "new.txt");
  EXPECT_EQ(ReadBytes(folder / "new.txt"), "a\r\nb\r\nc");
}

TEST(Save, CreateErrorLeavesTheDiskAsItWas) {
  TempFolder folder;
  WriteBytes(folder / "read-only.txt", "old");
  fs::permissions(folder / "read-only.txt", fs::perms(0444));
  fs::create_directory(folder / "dir");
  WriteBytes(folder / "dir" / "inside.txt", "inside");
  const fs::path names[] = {folder / "missing" / "out.txt", folder / "read-only.txt",
                            folder / "dir"};
  const LineDocument doc("new text");
  for (const fs::path& name : names) {
    SCOPED_TRACE(name);
    const Snapshot before = SnapshotOf(folder.path());
    EXPECT_EQ(ErrorOf([&] { doc.Save(name); }), "Cannot create file " + name.string());
    EXPECT_EQ(SnapshotOf(folder.path()), before);
  }
}

TEST(Save, MessagesShowTheGivenName) {
  TempFolder folder;
  const LineDocument doc("x");
  EXPECT_EQ(ErrorOf([&] { doc.Save(folder / "missing" / "out", "C:\\out.cbr"); }),
            "Cannot create file C:\\out.cbr");
}

TEST(Save, WriteErrorLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const fs::path file = folder / "report.txt";
  WriteBytes(file, "the old report\r\n");
  const Snapshot before = SnapshotOf(folder.path());
  for (const Durability durability : {Durability::kSyncEachFile, Durability::kSyncLater}) {
    const int status = StatusOfChild([&] {
      // A disk that fills up after 1 KiB.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{1024, 1024};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      const LineDocument doc(std::string(4096, 'n'));
      return ErrorOf([&] { doc.Save(file, file.string(), durability); }) == "Stream write error"
                 ? 0
                 : 1;
    });
    EXPECT_EQ(status, 0) << "1: wrong or no error, 2: could not limit the file size";
    EXPECT_EQ(SnapshotOf(folder.path()), before);
  }
}

TEST(SyncFileSystem, SyncsTheFileSystemOfAFolderAndRefusesAMissingOne) {
  TempFolder folder;
  EXPECT_EQ(ErrorOf([&] { SyncFileSystem(folder.path()); }), "(no error)");
  EXPECT_EQ(ErrorOf([&] { SyncFileSystem(folder / "missing"); }), "Stream write error");
}

TEST(Save, KeepsThePermissionBitsOfTheFileItReplaces) {
  TempFolder folder;
  const fs::path file = folder / "shared.txt";
  for (const auto mode : {fs::perms(0640), fs::perms(0604), fs::perms(0751)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    WriteBytes(file, "old");
    fs::permissions(file, mode);
    LineDocument("new").Save(file);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), mode);
  }
}

TEST(Save, SavesThroughASymbolicLinkAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "target.txt", "old");
  fs::create_symlink("real/target.txt", folder / "relative-link");
  fs::create_symlink(folder / "relative-link", folder / "real" / "absolute-link");

  LineDocument("through the relative link").Save(folder / "relative-link");
  EXPECT_EQ(ReadBytes(folder / "real" / "target.txt"), "through the relative link");
  LineDocument("through two links").Save(folder / "real" / "absolute-link");
  EXPECT_EQ(ReadBytes(folder / "real" / "target.txt"), "through two links");

  EXPECT_EQ(fs::read_symlink(folder / "relative-link"), "real/target.txt");
  EXPECT_EQ(fs::read_symlink(folder / "real" / "absolute-link"), folder / "relative-link");
  EXPECT_FALSE(HasTemporaryFiles(folder.path()));
  EXPECT_FALSE(HasTemporaryFiles(folder / "real"));
}

TEST(Save, RefusesALoopOfLinks) {
  TempFolder folder;
  fs::create_symlink("b", folder / "a");
  fs::create_symlink("a", folder / "b");
  const Snapshot before = SnapshotOf(folder.path());
  EXPECT_EQ(ErrorOf([&] { LineDocument("x").Save(folder / "a"); }),
            "Cannot create file " + (folder / "a").string());
  EXPECT_EQ(SnapshotOf(folder.path()), before);
}

}  // namespace
}  // namespace text
