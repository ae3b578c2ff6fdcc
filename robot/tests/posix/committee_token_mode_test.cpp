// Who may read the committee's token on POSIX systems: its owner alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "robot/committee_token.h"
#include "test_support/files.h"

namespace robot {
namespace {

namespace fs = std::filesystem;

TEST(CommitteeToken, IsCreatedReadableAndWritableByItsOwnerAlone) {
  const test_support::ScratchFolder data;
  CommitteeToken::ReadOrCreate(data / "committee-token");
  EXPECT_EQ(fs::status(data / "committee-token").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace robot
