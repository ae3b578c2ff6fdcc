#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "robot/results_files.h"
#include "test_support/files.h"

namespace {

// Links a results folder could hold, which must never lead a request out of it, nor to a file
// by a second name. (Making them needs privileges on Windows, which does not look at links.)
TEST(ResultsFileLinksTest, GivesNoFileThroughALink) {
  test_support::ScratchFolder data;
  const std::filesystem::path results = data / "results";
  test_support::WriteBytes(data / "robot.sqlite", "database");
  std::filesystem::create_directories(results);
  test_support::WriteBytes(results / "standings.html", "page");
  std::filesystem::create_directory_symlink(data.path(), results / "up");
  std::filesystem::create_symlink(data / "robot.sqlite", results / "database.html");
  std::filesystem::create_symlink(results / "standings.html", results / "inside.html");

  const std::optional<std::filesystem::path> page = robot::ResultsFile(results, "standings.html");
  ASSERT_TRUE(page.has_value());
  EXPECT_TRUE(std::filesystem::equivalent(*page, results / "standings.html"));
  for (const char* request : {
           "up/robot.sqlite",  // a link to a folder outside
           "database.html",    // a link to a file outside
           "inside.html",      // a link even when it stays inside
       }) {
    SCOPED_TRACE(request);
    const std::optional<std::filesystem::path> file = robot::ResultsFile(results, request);
    EXPECT_FALSE(file.has_value()) << *file;
  }
}

}  // namespace
