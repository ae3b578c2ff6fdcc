// What the file system of Windows promises beyond the portable tests: a read-only file is
// never replaced, a replacement keeps the attributes that say how the file is shown, and the
// home folder is the user's profile.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "text/line_document.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

DWORD AttributesOf(const fs::path& file) { return ::GetFileAttributesW(file.c_str()); }

TEST(WindowsSave, RefusesAReadOnlyFileWithTheCreateErrorAndLeavesItAsItWas) {
  const test_support::ScratchFolder folder;
  const fs::path file = folder / "result.cbr";
  WriteBytes(file, "old");
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_EQ(test_support::MessageOf([&] { text::LineDocument("new").Save(file, "C:\\result.cbr"); }),
            "Cannot create file C:\\result.cbr");
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_NE(AttributesOf(file) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(test_support::NamesIn(folder.path()), std::vector<std::string>{"result.cbr"});
}

TEST(WindowsSave, ReplacesAHiddenFileWithAHiddenOne) {
  const test_support::ScratchFolder folder;
  const fs::path file = folder / "result.cbr";
  WriteBytes(file, "old");
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));

  text::LineDocument("new").Save(file);

  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_NE(AttributesOf(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Wine hands the POSIX environment, HOME included, to Windows programs: the profile must
// win over it.
TEST(WindowsHomeFolder, IsTheUsersProfile) {
  const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(NativeFileSystem().HomeFolder(), fs::path(profile));
}

}  // namespace
}  // namespace platform
