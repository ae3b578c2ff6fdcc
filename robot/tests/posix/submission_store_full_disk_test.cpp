// An upload that meets a full disk on POSIX systems, where a child's file size limit stands in
// for the disk.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "robot/submission_store.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"

namespace robot {
namespace {

SubmissionFacts Facts(std::string callsign) {
  return {std::move(callsign), "SINGLE-OP", 1, 48, "192.0.2.7"};
}

TEST(SubmissionStoreOnAFullDisk, AcceptsNoUploadItCannotWriteWholeAndGivesItsNumberToNoOther) {
  const test_support::ScratchFolder data;
  SubmissionStore(data.path()).Keep("first", Facts("RA3ABC"));
  // Room for the database and its journals (SQLite maps 32 KiB beside it), not for the upload.
  const std::string too_large(200'000, 'x');

  const std::vector<std::string> seen =
      test_support::InChild({.file_size_limit = 65'536}, [&]() -> std::vector<std::string> {
        SubmissionStore store(data.path());
        const std::string message =
            test_support::MessageOf([&] { store.Keep(too_large, Facts("ra3abc")); });
        return {message, std::to_string(store.All().size())};
      });

  EXPECT_EQ(seen, (std::vector<std::string>{"Stream write error", "1"}));
  EXPECT_EQ(test_support::FilesIn(data / "logs"),
            (std::map<std::string, std::string>{{"RA3ABC.log", "first"}}));
  SubmissionStore store(data.path());
  EXPECT_EQ(store.Keep("third", Facts("RA3ABC")).number, 3);
  EXPECT_EQ(store.All().size(), 2u);
  EXPECT_EQ(test_support::ReadBytes(data / "logs" / "RA3ABC.log"), "third");
}

}  // namespace
}  // namespace robot
