// What a save keeps of the file it replaces on POSIX systems: its permission bits, and a
// symbolic link that leads to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "test_support/files.h"
#include "text/line_document.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

// A save renames a new file over the old one, so the bits last only because CreateTemporary copies
// them from the file being replaced.
TEST(Save, KeepsThePermissionBitsOfTheFileItReplaces) {
  test_support::ScratchFolder folder;
  const fs::path file = folder / "shared.txt";
  // None of these is what a new file gets under the common umask 022, which is 0666 & ~022 = 0644.
  // All keep the owner's write bit, without which Examine would refuse the save.
  for (const auto mode : {fs::perms(0640), fs::perms(0604), fs::perms(0751)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    WriteBytes(file, "old");
    // Set apart from the write, because the umask cuts the mode of a file at its creation but not
    // a later change.
    fs::permissions(file, mode);
    text::LineDocument("new").Save(file);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), mode);
  }
}

TEST(Save, SavesThroughASymbolicLinkAndKeepsTheLink) {
  test_support::ScratchFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "target.txt", "old");
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(folder / "real" / "target.txt", shared);
  // A relative target counts from the folder that holds the link, so this one leads to
  // real/target.txt under the scratch folder. The second link leads to the first, and Resolve
  // needs two hops from it: absolute-link to relative-link to target.txt.
  fs::create_symlink("real/target.txt", folder / "relative-link");
  fs::create_symlink(folder / "relative-link", folder / "real" / "absolute-link");

  text::LineDocument("through the relative link").Save(folder / "relative-link");
  EXPECT_EQ(ReadBytes(folder / "real" / "target.txt"), "through the relative link");
  text::LineDocument("through two links").Save(folder / "real" / "absolute-link");
  EXPECT_EQ(ReadBytes(folder / "real" / "target.txt"), "through two links");

  // A rename onto a link's own name would have put a plain file in its place, and read_symlink
  // would then fail.
  EXPECT_EQ(fs::read_symlink(folder / "relative-link"), "real/target.txt");
  EXPECT_EQ(fs::read_symlink(folder / "real" / "absolute-link"), folder / "relative-link");
  EXPECT_EQ(fs::status(folder / "real" / "target.txt").permissions(), shared);
  EXPECT_EQ(test_support::NamesIn(folder / "real"),
            (std::vector<std::string>{"absolute-link", "target.txt"}))
      << "no temporary file is left";
}

TEST(CreateNew, GivesASecretToItsOwnerAlone) {
  test_support::ScratchFolder folder;
  std::unique_ptr<NewFile> secret =
      NativeFileSystem().CreateNew(folder / "secret", Readers::kOwnerOnly);
  ASSERT_NE(secret, nullptr);
  EXPECT_TRUE(secret->Close());
  // The mode asked for is 0600. The umask can only take bits away, so group and others get none
  // whatever it is.
  EXPECT_EQ(fs::status(folder / "secret").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(CreateNew, RefusesANameALinkHoldsEvenWhenTheLinkLeadsNowhere) {
  test_support::ScratchFolder folder;
  // Without O_EXCL, open would follow the link and create its target in this same folder, which is
  // where the last check looks.
  fs::create_symlink("elsewhere", folder / "dangling");
  EXPECT_EQ(NativeFileSystem().CreateNew(folder / "dangling", Readers::kAsUsual), nullptr);
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace platform
