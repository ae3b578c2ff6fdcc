#pragma once

#include <cstddef>
#include <cstdio>

#include "contest/contest_arguments.h"

namespace contest {

// How many logs a contest run scored and how many failed.
struct ContestTally {
  std::size_t scored = 0;
  std::size_t failed = 0;
};

// What qsotally-contest does once its arguments are read: scores every log and writes the
// standings into arguments.out. The progress line goes to `progress` when that is a terminal,
// and nowhere when it is null. Throws program_shell::UsageError (no log file, an --out that
// cannot hold the standings), text::Error and RulingsError.
ContestTally RunContest(const ContestArguments& arguments, std::FILE* progress);

}  // namespace contest
