// Load and save of a line document when the file system says no: every file path of both
// programs goes through these two operations.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "test_support/posix/shell.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

namespace fs = std::filesystem;
using text::LineDocument;

constexpr std::string_view kKept = "kept\r\ntext\r\n";
constexpr std::string_view kPrevious = "previous bytes\r\nof the file\r\n";

struct LoadFault {
  const char* name;
  ChildLimits limits;
  std::function<fs::path(const ScratchFolder&)> prepare;  // gives the file to load
};

TEST(LoadFaults, FailWithTheOpenErrorAndKeepTheText) {
  const LoadFault faults[] = {
      {"missing file", {}, [](const ScratchFolder& s) { return s / "missing.txt"; }},
      {"a directory",
       {},
       [](const ScratchFolder& s) {
         fs::create_directory(s / "folder");
         return s / "folder";
       }},
      {"no permission",
       {.unprivileged = true},
       [](const ScratchFolder& s) {
         WriteBytes(s / "secret.txt", "report");
         fs::permissions(s / "secret.txt", fs::perms::owner_read | fs::perms::owner_write);
         return s / "secret.txt";
       }},
  };
  for (const LoadFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    const fs::path file = fault.prepare(scratch);
    const auto seen = InChild(fault.limits, [&]() -> std::vector<std::string> {
      LineDocument doc(kKept);
      const std::string message = MessageOf([&] { doc.Load(file); });
      return {message, doc.Text()};
    });
    ASSERT_EQ(seen.size(), 2u) << seen.front();
    EXPECT_EQ(seen[0], "Cannot open file " + file.string());
    EXPECT_EQ(seen[1], kKept);
  }
}

TEST(LoadFaults, TextOverTheCapacityIsRefusedAndTheTextKept) {
  const ScratchFolder scratch;
  const std::size_t capacity = LineDocument::kCapacity;
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"one byte over", std::string(capacity + 1, 'x')},
      // Under the capacity on disk, over it once every lone LF has become CR LF.
      {"over once normalised", std::string(capacity / 2 + 1, '\n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(scratch / "big.txt", c.bytes);
    LineDocument doc(kKept);
    EXPECT_EQ(MessageOf([&] { doc.Load(scratch / "big.txt"); }), "Text exceeds memo capacity");
    EXPECT_EQ(doc.Text(), kKept);
  }
  // The capacity itself still fits.
  WriteBytes(scratch / "full.txt", std::string(capacity, 'x'));
  LineDocument doc(kKept);
  EXPECT_EQ(MessageOf([&] { doc.Load(scratch / "full.txt"); }), "");
  EXPECT_EQ(doc.TextLength(), capacity);
}

struct SaveFault {
  const char* name;
  ChildLimits limits;
  // Prepares the scratch folder and gives the file to save to.
  std::function<fs::path(const ScratchFolder&)> prepare;
  const char* message;  // %s stands for the target as passed
};

fs::path PreFilled(const ScratchFolder& scratch, fs::perms perms) {
  WriteBytes(scratch / "result.txt", kPrevious);
  fs::permissions(scratch / "result.txt", perms);
  return scratch / "result.txt";
}

// A text longer than the file-size limit below, so the write fails part way.
const std::string kLongText(64 * 1024, 'z');
constexpr rlim_t kSmallDisk = 4096;

TEST(SaveFaults, FailWithTheirMessageAndLeaveEveryFileAsItWas) {
  const SaveFault faults[] = {
      {"folder missing",
       {},
       [](const ScratchFolder& s) { return s / "no_folder" / "out.txt"; },
       "Cannot create file %s"},
      {"read-only file, even for the superuser",
       {},
       [](const ScratchFolder& s) { return PreFilled(s, fs::perms::owner_read); },
       "Cannot create file %s"},
      {"target is a directory",
       {},
       [](const ScratchFolder& s) {
         fs::create_directory(s / "folder");
         return s / "folder";
       },
       "Cannot create file %s"},
      {"folder not writable",
       {.unprivileged = true},
       [](const ScratchFolder& s) {
         return PreFilled(s, fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::others_read);
       },
       "Cannot create file %s"},
      {"disk full part way, file existed",
       {.file_size_limit = kSmallDisk},
       [](const ScratchFolder& s) {
         return PreFilled(s, fs::perms::owner_read | fs::perms::owner_write);
       },
       "Stream write error"},
      {"disk full part way, new file",
       {.file_size_limit = kSmallDisk},
       [](const ScratchFolder& s) { return s / "new.txt"; },
       "Stream write error"},
  };
  for (const SaveFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    const fs::path target = fault.prepare(scratch);
    const bool existed = fs::exists(target);
    const std::string before = existed && fs::is_regular_file(target) ? ReadBytes(target) : "";
    const auto names_before = NamesIn(scratch.path());

    const auto seen = InChild(fault.limits, [&]() -> std::vector<std::string> {
      const LineDocument doc(kLongText);
      return {MessageOf([&] { doc.Save(target); }), doc.Text()};
    });
    ASSERT_EQ(seen.size(), 2u) << seen.front();
    EXPECT_EQ(seen[0], WithPath(fault.message, target));
    EXPECT_EQ(seen[1], kLongText) << "a save never changes the document";
    EXPECT_EQ(fs::exists(target), existed);
    if (existed && fs::is_regular_file(target)) {
      EXPECT_EQ(ReadBytes(target), before);
    }
    EXPECT_EQ(NamesIn(scratch.path()), names_before) << "no temporary file is left";
  }
}

TEST(SaveFaults, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  const ScratchFolder scratch;
  fs::create_directory(scratch / "real");
  const fs::path real = scratch / "real" / "report.txt";
  WriteBytes(real, kPrevious);
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real/report.txt", scratch / "link.txt");

  LineDocument("new\r\ntext").Save(scratch / "link.txt");

  EXPECT_TRUE(fs::is_symlink(scratch / "link.txt"));
  EXPECT_EQ(fs::read_symlink(scratch / "link.txt"), "real/report.txt");
  EXPECT_EQ(ReadBytes(real), "new\r\ntext");
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(NamesIn(scratch / "real"), std::vector<std::string>{"report.txt"});
}

}  // namespace
}  // namespace faults
