// Load and save of a line document when the file system says no, and texts past a pane's
// capacity: every file path of both programs goes through these operations. One table for
// each kind of fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "text/line_document.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using namespace test_support;
using text::LineDocument;

constexpr std::string_view kKept = "kept\r\ntext\r\n";
constexpr std::string_view kPrevious = "previous bytes\r\nof the file\r\n";

struct LoadFault {
  const char* name;
  ChildLimits limits;
  // Prepares the scratch folder and gives the name to load, as the operator chose it.
  std::function<std::string(const ScratchFolder&)> prepare;
};

TEST(LoadFaults, FailWithTheOpenErrorNamingTheFileAsPassedAndKeepTheText) {
  const LoadFault faults[] = {
      {"missing file", {}, [](const ScratchFolder& s) { return (s / "missing.txt").string(); }},
      {"missing folder, relative", {}, [](const ScratchFolder&) { return "no/such/folder/x.txt"; }},
      {"a name from another system", {}, [](const ScratchFolder&) { return "C:\\x.txt"; }},
      {"a directory",
       {},
       [](const ScratchFolder& s) {
         fs::create_directory(s / "folder");
         return (s / "folder").string();
       }},
      {"no permission, even for the superuser",
       {.unprivileged = true},
       [](const ScratchFolder& s) {
         WriteBytes(s / "secret.txt", "report");
         fs::permissions(s / "secret.txt", fs::perms::owner_read | fs::perms::owner_write);
         return (s / "secret.txt").string();
       }},
  };
  for (const LoadFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    const std::string name = fault.prepare(scratch);
    const auto seen = InChild(fault.limits, [&]() -> std::vector<std::string> {
      LineDocument doc(kKept);
      const std::string message = MessageOf([&] { doc.Load(name); });
      return {message, doc.Text()};
    });
    ASSERT_EQ(seen.size(), 2u) << seen.front();
    EXPECT_EQ(seen[0], "Cannot open file " + name);
    EXPECT_EQ(seen[1], kKept);
  }
}

// A small capacity shows every edge that the real one of 64 MiB has; the batch tools meet
// the real one in batch_faults_test.
constexpr std::size_t kCapacity = 1024;

TEST(CapacityFaults, ATextPastTheCapacityIsRefusedAndTheTextKept) {
  std::string lines;
  while (lines.size() < kCapacity) lines += std::string(14, 'a') + "\r\n";
  std::string letters;  // UTF-8: two bytes make one letter of text
  for (std::size_t i = 0; i < kCapacity; ++i) letters += "ж";
  const struct {
    const char* name;
    std::string text;
    bool fits;
    bool is_windows_1251;  // so that set normalised text takes it too
  } cases[] = {
      {"exactly the capacity", std::string(kCapacity, 'x'), true, true},
      {"exactly the capacity in lines", lines, true, true},
      {"one byte over", std::string(kCapacity + 1, 'x'), false, true},
      // Under the capacity as given, over it once every lone LF has become CR LF.
      {"over once normalised", std::string(kCapacity / 2 + 1, '\n'), false, true},
      {"over by its one lone LF", std::string(kCapacity - 1, 'a') + "\n", false, true},
      {"UTF-8 of the capacity's length in letters", letters, true, false},
  };
  const ScratchFolder scratch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(scratch / "report.txt", c.text);
    LineDocument loaded(kKept, kCapacity);
    const std::string load_message = MessageOf([&] { loaded.Load(scratch / "report.txt"); });
    EXPECT_EQ(load_message, c.fits ? "" : "Text exceeds memo capacity");
    EXPECT_EQ(loaded.TextLength(), c.fits ? kCapacity : kKept.size());

    if (!c.is_windows_1251) continue;
    LineDocument set(kKept, kCapacity);
    const std::string set_message = MessageOf([&] { set.SetNormalisedText(c.text); });
    EXPECT_EQ(set_message, c.fits ? "" : "Text exceeds memo capacity");
    EXPECT_EQ(set.TextLength(), c.fits ? kCapacity : kKept.size());
  }
}

TEST(CapacityFaults, ATextAlreadyHeldIsNormalisedWhateverItsLength) {
  // Set text takes any text; a text without lone CR or LF needs no room to normalise.
  LineDocument doc("", kCapacity);
  const std::string past = std::string(2 * kCapacity, 'a') + "\r\n";
  doc.SetText(past);
  EXPECT_EQ(MessageOf([&] { doc.NormaliseLineBreaks(); }), "");
  EXPECT_EQ(doc.Text(), past);
}

struct SaveFault {
  const char* name;
  ChildLimits limits;
  // Prepares the scratch folder and gives the file to save to.
  std::function<fs::path(const ScratchFolder&)> prepare;
  const char* message;  // %s stands for the name the message shows
};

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
       [](const ScratchFolder& s) {
         return PlaceFile(s / "result.txt", kPrevious, fs::perms::owner_read);
       },
       "Cannot create file %s"},
      {"target is a directory",
       {},
       [](const ScratchFolder& s) {
         fs::create_directory(s / "folder");
         WriteBytes(s / "folder" / "inside.txt", "inside");
         return s / "folder";
       },
       "Cannot create file %s"},
      {"a loop of symbolic links",
       {},
       [](const ScratchFolder& s) {
         fs::create_symlink("b", s / "a");
         fs::create_symlink("a", s / "b");
         return s / "a";
       },
       "Cannot create file %s"},
      {"folder not writable",
       {.unprivileged = true},
       [](const ScratchFolder& s) {
         return PlaceFile(s / "result.txt", kPrevious,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
       },
       "Cannot create file %s"},
      {"disk full part way, file existed",
       {.file_size_limit = kSmallDisk},
       [](const ScratchFolder& s) {
         return PlaceFile(s / "result.txt", kPrevious,
                          fs::perms::owner_read | fs::perms::owner_write);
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
    const auto before = SnapshotOf(scratch.path());

    const auto seen = InChild(fault.limits, [&]() -> std::vector<std::string> {
      const LineDocument doc(kLongText);
      return {MessageOf([&] { doc.Save(target); }), doc.Text(),
              MessageOf([&] { doc.Save(target, "C:\\shown.cbr"); })};
    });
    ASSERT_EQ(seen.size(), 3u) << seen.front();
    EXPECT_EQ(seen[0], WithPath(fault.message, target));
    EXPECT_EQ(seen[1], kLongText) << "a save never changes the document";
    EXPECT_EQ(seen[2], WithPath(fault.message, "C:\\shown.cbr")) << "the name the caller gives";
    EXPECT_EQ(SnapshotOf(scratch.path()), before) << "every file as it was, no temporary file";
  }
}

}  // namespace
}  // namespace faults
