#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contest/contest_arguments.h"
#include "contest/contest_log.h"
#include "contest/progress_bar.h"

namespace contest {

// Scores every log file on arguments.jobs threads (ScoreLog) and gives their results in the
// order of the files, whatever order they finish in. The folders are named in that order too
// (FolderNames, none of them one of `taken`), so every file written is the same for any
// number of jobs. Only a few texts of each log are kept once it is scored.
std::vector<ContestLog> ScoreContest(const std::vector<std::filesystem::path>& files,
                                     const ContestArguments& arguments,
                                     const std::vector<std::string>& taken, ProgressBar& progress);

}  // namespace contest
