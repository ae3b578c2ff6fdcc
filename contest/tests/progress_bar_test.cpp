#include "contest/progress_bar.h"

#include <gtest/gtest.h>

namespace contest {
namespace {

TEST(ProgressLine, ShowsTheBarTheCountTheRateAndTheTimeLeft) {
  const struct {
    std::size_t done;
    std::size_t total;
    double seconds;
    const char* line;
  } cases[] = {
      {0, 2000, 0.0, "[....................] 0/2000 logs"},
      {700, 2000, 2.0, "[#######.............] 700/2000 logs  350.0 logs/s  0:04 left"},
      {1, 2000, 0.5, "[....................] 1/2000 logs  2.0 logs/s  16:40 left"},
      {2000, 2000, 8.0, "[####################] 2000/2000 logs  250.0 logs/s  0:00 left"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressLine(c.done, c.total, c.seconds), c.line);
  }
}

}  // namespace
}  // namespace contest
