/*
 * Runs the native file system on real scratch folders: listing a folder, reading a file whole and
 * creating a file that must be new. Each test builds its own folder, so none depends on what
 * another left. Failures are expected as values, which are an error code, nullopt or a null
 * pointer, and not as exceptions.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/path_text.h"
#include "test_support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Sorted because a folder gives its names in no promised order, and as UTF-8 so that a mismatch
// prints readably.
std::vector<std::string> SortedNames(const std::vector<fs::path>& entries) {
  std::vector<std::string> names;
  for (const fs::path& entry : entries) names.push_back(PathToUtf8(entry));
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSystem, ListsEveryNameOfAFolderButDotAndDotDot) {
  const test_support::ScratchFolder scratch;
  test_support::WriteBytes(scratch / "RA3ABC.cbr", "");
  test_support::WriteBytes(scratch / ".hidden", "");
  fs::create_directory(scratch / "отчёты 中文");
  // Starts as an error, so that a listing which succeeds without clearing the old code fails the
  // check below.
  std::error_code error = std::make_error_code(std::errc::io_error);

  const std::vector<fs::path> names = NativeFileSystem().ListFolder(scratch.path(), error);

  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(SortedNames(names), (std::vector<std::string>{".hidden", "RA3ABC.cbr", "отчёты 中文"}));
}

TEST(FileSystem, SaysWhyAFolderCannotBeListed) {
  const test_support::ScratchFolder scratch;
  test_support::WriteBytes(scratch / "file", "");
  for (const fs::path& folder : {scratch / "missing", scratch / "file"}) {
    SCOPED_TRACE(PathToUtf8(folder));
    std::error_code error;
    EXPECT_TRUE(NativeFileSystem().ListFolder(folder, error).empty());
    EXPECT_TRUE(error);
  }
}

TEST(FileSystem, ReadsASmallFileWholeOrNothing) {
  const test_support::ScratchFolder scratch;
  // The s suffix keeps the NUL, where a plain literal would end. The byte order mark, the CR LF
  // and the final byte, invalid in UTF-8, must all come back unchanged.
  const std::string bytes = "\xEF\xBB\xBFrank\r\n\0\xFF"s;
  test_support::WriteBytes(scratch / "standings.csv", bytes);

  EXPECT_EQ(ReadWholeFile(NativeFileSystem(), scratch / "standings.csv"), bytes);
  EXPECT_EQ(ReadWholeFile(NativeFileSystem(), scratch / "missing.csv"), std::nullopt);
  // POSIX lets a folder be opened for reading, so it has to be refused by its type after the open.
  EXPECT_EQ(ReadWholeFile(NativeFileSystem(), scratch.path()), std::nullopt);
}

TEST(FileSystem, CreatesANewFileButNeverOneThatExists) {
  const test_support::ScratchFolder scratch;
  test_support::WriteBytes(scratch / "taken.log", "kept");
  fs::create_directory(scratch / "folder");

  std::unique_ptr<NewFile> created =
      NativeFileSystem().CreateNew(scratch / "new.log", Readers::kAsUsual);
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->Write("bytes") && created->Flush() && created->Close());
  EXPECT_EQ(test_support::ReadBytes(scratch / "new.log"), "bytes");

  // The file made above is now refused like the older ones. The last name fails because its folder
  // is missing, and CreateNew makes no folders.
  for (const char* name : {"taken.log", "new.log", "folder", "missing/new.log"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NativeFileSystem().CreateNew(scratch / name, Readers::kAsUsual), nullptr);
  }
  EXPECT_EQ(test_support::ReadBytes(scratch / "taken.log"), "kept");
  EXPECT_EQ(test_support::ReadBytes(scratch / "new.log"), "bytes");
}

}  // namespace
}  // namespace platform
