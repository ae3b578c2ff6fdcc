/*
 * Creates, rereads and compares the committee's token, which CommitteeToken keeps in a file.
 * ReadOrCreate makes the file when it is missing and otherwise takes the token from it; Matches
 * then compares a presented string with that token. The tests also look at the bytes on disk,
 * since a later start must leave them as they were.
 */
#include "robot/committee_token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/files.h"
#include "text/errors.h"

namespace robot {
namespace {

namespace fs = std::filesystem;

// An empty text passes too, so the caller checks the length first.
bool IsLowerCaseHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

TEST(CommitteeToken, IsCreatedAtTheFirstStartAsSixtyFourHexDigitsAndKept) {
  const test_support::ScratchFolder data;
  const fs::path file = data / "committee-token";

  const CommitteeToken created = CommitteeToken::ReadOrCreate(file);
  const std::string written = test_support::ReadBytes(file);
  // 64 digits and the line feed. The test stops here on another length, because the next lines
  // rely on it.
  ASSERT_EQ(written.size(), 65u);
  EXPECT_EQ(written.back(), '\n');
  const std::string token = written.substr(0, 64);
  EXPECT_TRUE(IsLowerCaseHex(token)) << token;
  EXPECT_TRUE(created.Matches(token));

  const CommitteeToken read = CommitteeToken::ReadOrCreate(file);
  EXPECT_TRUE(read.Matches(token));
  EXPECT_EQ(test_support::ReadBytes(file), written);

  const test_support::ScratchFolder other;
  CommitteeToken::ReadOrCreate(other / "committee-token");
  EXPECT_NE(test_support::ReadBytes(other / "committee-token"), written) << "a token of its own";
}

TEST(CommitteeToken, MatchesOnlyTheTokenItself) {
  const test_support::ScratchFolder data;
  // The blanks and line breaks around the token are not part of it: the token read is 0123abcd.
  test_support::WriteBytes(data / "committee-token", "  0123abcd\r\n\n");
  const CommitteeToken token = CommitteeToken::ReadOrCreate(data / "committee-token");

  // The near misses differ in the last digit, the first digit, the letters' case or the length.
  // The last one shows that blanks are dropped from the file's text but not from what is
  // presented.
  const struct {
    const char* presented;
    bool matches;
  } kCases[] = {
      {"0123abcd", true},          {"0123abce", false}, {"1123abcd", false},
      {"0123ABCD", false},         {"0123abc", false},  {"0123abcd0", false},
      {"0123abcd0123abcd", false}, {"", false},         {" 0123abcd", false},
  };
  for (const auto& [presented, matches] : kCases) {
    SCOPED_TRACE(presented);
    EXPECT_EQ(token.Matches(presented), matches);
  }
}

TEST(CommitteeToken, RefusesAFileWithoutATokenAndLeavesItAsItIs) {
  const test_support::ScratchFolder data;
  for (const char* bytes : {"", " \r\n\t\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    test_support::WriteBytes(data / "committee-token", bytes);
    EXPECT_THROW(CommitteeToken::ReadOrCreate(data / "committee-token"), text::Error);
    // A file without a token is not filled with a new one.
    EXPECT_EQ(test_support::ReadBytes(data / "committee-token"), bytes);
  }
  fs::create_directory(data / "folder");
  EXPECT_THROW(CommitteeToken::ReadOrCreate(data / "folder"), text::Error);
  EXPECT_THROW(CommitteeToken::ReadOrCreate(data / "missing" / "committee-token"), text::Error);
}

}  // namespace
}  // namespace robot
