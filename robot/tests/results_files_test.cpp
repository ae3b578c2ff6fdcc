/*
 * Checks which request paths lead to a file in the results folder and which content type a file
 * name gets. Each path test starts from a fresh folder with two real pages, and a database one
 * level above them as a target that must stay out of reach. Requests are tried as plain strings
 * against the function, without a server.
 */
#include "robot/results_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/files.h"

namespace {

using test_support::ScratchFolder;

// DIR/results as a run leaves it, beside the robot's own files (the links a folder could hold
// are tried where the system has them, in posix/).
class ResultsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // This file must exist, so that a request for ../robot.sqlite is refused for where it leads
    // and not because nothing is there.
    test_support::WriteBytes(data_ / "robot.sqlite", "database");
    std::filesystem::create_directories(results_ / "UA1AAA");
    test_support::WriteBytes(results_ / "standings.html", "page");
    test_support::WriteBytes(results_ / "UA1AAA" / "UA1AAA_check.html", "check");
  }

  ScratchFolder data_;
  // Declared after data_, since members are initialised in order and this path is built from it.
  std::filesystem::path results_ = data_ / "results";
};

TEST_F(ResultsFileTest, GivesRegularFilesBeneathTheFolderOnly) {
  // Several refused spellings, such as UA1AAA/../standings.html, would lead to a file that exists,
  // so the spelling itself must be refused. The explicit length 19 keeps the zero byte: 14
  // characters, the zero, then 4 more.
  const struct {
    std::string request;
    std::string file;  // relative to the results folder; empty when refused
  } cases[] = {
      {"standings.html", "standings.html"},
      {"UA1AAA/UA1AAA_check.html", "UA1AAA/UA1AAA_check.html"},
      {"../robot.sqlite", ""},
      {"/etc/passwd", ""},
      {"a/../../x", ""},
      {"UA1AAA/../standings.html", ""},
      {"./standings.html", ""},
      {"UA1AAA//UA1AAA_check.html", ""},
      {"UA1AAA\\UA1AAA_check.html", ""},
      {"..\\robot.sqlite", ""},
      {"C:standings.html", ""},
      {std::string("standings.html\0.txt", 19), ""},
      {"", ""},
      {"UA1AAA", ""},         // a folder
      {"UA1AAA/", ""},        // a folder, written as one
      {"standings.csv", ""},  // not there
      {"standings.html/x", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const std::optional<std::filesystem::path> file = robot::ResultsFile(results_, c.request);
    if (c.file.empty()) {
      EXPECT_FALSE(file.has_value()) << *file;
    } else {
      ASSERT_TRUE(file.has_value());
      // Asks whether both paths are the same file on disk, so the spelling of the returned path is
      // free.
      EXPECT_TRUE(std::filesystem::equivalent(*file, results_ / c.file));
    }
  }
}

TEST(ResultsContentType, IsToldByTheExtension) {
  // The last case has no dot: "html" is a whole name, not an extension, and gets the fallback
  // type.
  const struct {
    const char* file;
    const char* type;
  } cases[] = {
      {"standings.html", "text/html; charset=utf-8"},
      {"UA1AAA/UA1AAA_check.html", "text/html; charset=utf-8"},
      {"standings.csv", "text/csv; charset=utf-8"},
      {"UA1AAA/UA1AAA_check.txt", "text/plain; charset=utf-8"},
      {"UA1AAA/UA1AAA_itog.cbr", "application/octet-stream"},
      {"html", "application/octet-stream"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(robot::ResultsContentType(c.file), c.type);
  }
}

}  // namespace
