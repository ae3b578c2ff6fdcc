#include "robot/upload_limiter.h"

#include <gtest/gtest.h>

namespace robot {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(UploadLimiter, TheMostInAnyMinuteFromOneAddress) {
  UploadLimiter limiter(3);
  const UploadLimiter::Clock::time_point start{std::chrono::hours(1)};
  EXPECT_EQ(limiter.Admit("10.0.0.1", start), std::nullopt);
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(10)), std::nullopt);
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(20)), std::nullopt);
  // The fourth waits for the first to leave the minute: 60 s after it, rounded up.
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + milliseconds(30'500)), seconds(30));
  // A refused upload is not counted, and other addresses have their own count.
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(59)), seconds(1));
  EXPECT_EQ(limiter.Admit("10.0.0.2", start + seconds(59)), std::nullopt);
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(60)), std::nullopt);
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(61)), seconds(9));
  // Long after, the whole minute is free again, also once the table was swept.
  EXPECT_EQ(limiter.Admit("10.0.0.3", start + seconds(300)), std::nullopt);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(300 + i)), std::nullopt);
  }
  EXPECT_EQ(limiter.Admit("10.0.0.1", start + seconds(303)), seconds(57));
}

}  // namespace
}  // namespace robot
