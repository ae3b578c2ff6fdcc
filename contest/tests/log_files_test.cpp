/*
 * Checks how LogFilesOf expands a list of paths: a folder is replaced, at its own place in the
 * list, by the files directly inside it, and other paths pass through whether or not they exist.
 */
#include "contest/log_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support/files.h"

namespace contest {
namespace {

namespace fs = std::filesystem;

TEST(LogFiles, AFolderStandsForItsRegularFilesInNameOrder) {
  test_support::ScratchFolder scratch;
  fs::create_directory(scratch / "logs");
  // Created out of order on purpose. The last name starts with a Cyrillic letter in UTF-8, whose
  // bytes sort after all ASCII.
  for (const char* name : {"b.log", "B.log", "a.cbr", ".hidden", "\xD0\xAF.log"}) {
    test_support::WriteBytes(scratch / "logs" / name, "x");
  }
  fs::create_directory(scratch / "logs" / "sub");
  test_support::WriteBytes(scratch / "logs" / "sub" / "inner.log", "x");
  // A link to a regular file counts as a file, while the dangling link below is left out.
  fs::create_symlink("a.cbr", scratch / "logs" / "link.cbr");
  fs::create_symlink("missing", scratch / "logs" / "broken.cbr");
  const std::string folder = (scratch / "logs").string();
  std::vector<std::string> files;
  for (const fs::path& file :
       LogFilesOf({scratch / "one.log", folder + "/", scratch / "missing"})) {
    files.push_back(file.string());
  }

  // The folder's files as folder/name, byte order putting capitals first.
  EXPECT_EQ(files, (std::vector<std::string>{
                       (scratch / "one.log").string(), folder + "/.hidden", folder + "/B.log",
                       folder + "/a.cbr", folder + "/b.log", folder + "/link.cbr",
                       folder + "/\xD0\xAF.log", (scratch / "missing").string()}));
}

}  // namespace
}  // namespace contest
