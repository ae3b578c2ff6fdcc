/*
 * Checks the text of the progress line, which ProgressLine computes from the counts and elapsed
 * seconds alone.
 */
#include "contest/progress_bar.h"

#include <gtest/gtest.h>

namespace contest {
namespace {

using messages::Language;

TEST(ProgressLine, ShowsTheBarTheCountTheRateAndTheTimeLeft) {
  // For 700 of 2000 in 2 seconds, 20 × 0.35 fills 7 marks, the rate is 350 a second and the
  // remaining 1300 take about 3.7 seconds, shown as 0:04. With nothing done there is no rate to
  // divide by, so rate and time left are omitted.
  const struct {
    std::size_t done;
    std::size_t total;
    double seconds;
    Language language;
    const char* line;
  } cases[] = {
      {0, 2000, 0.0, Language::kEnglish, "[....................] 0/2000 logs"},
      {700, 2000, 2.0, Language::kEnglish,
       "[#######.............] 700/2000 logs  350.0 logs/s  0:04 left"},
      {1, 2000, 0.5, Language::kEnglish,
       "[....................] 1/2000 logs  2.0 logs/s  16:40 left"},
      {2000, 2000, 8.0, Language::kEnglish,
       "[####################] 2000/2000 logs  250.0 logs/s  0:00 left"},
      {0, 2000, 0.0, Language::kRussian, "[....................] 0/2000 журналов"},
      {700, 2000, 2.0, Language::kRussian,
       "[#######.............] 700/2000 журналов  350.0 журн./с  осталось 0:04"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressLine(c.done, c.total, c.seconds, c.language), c.line);
  }
}

}  // namespace
}  // namespace contest
