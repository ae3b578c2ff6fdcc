#include "contest/page_words.h"

#include <gtest/gtest.h>

namespace contest::page_words {
namespace {

TEST(PageWords, SignsAClockOffsetThatMovedTheTimes) {
  const struct {
    std::int64_t minutes;
    const char* words;
  } cases[] = {
      {0, "0 minutes"}, {60, "+60 minutes"}, {-60, "-60 minutes"},
      {1, "+1 minute"}, {-1, "-1 minute"},   {1440, "+1440 minutes"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClockOffsetMinutes(c.minutes), c.words);
}

}  // namespace
}  // namespace contest::page_words
