#include "contest/contest_run.h"

#include "contest/folder_names.h"
#include "contest/log_scoring.h"
#include "contest/parallel_runner.h"

namespace contest {

std::vector<ContestLog> ScoreContest(const std::vector<std::filesystem::path>& files,
                                     const ContestArguments& arguments,
                                     const std::vector<std::string>& taken, ProgressBar& progress) {
  std::vector<ContestLog> logs(files.size());
  FolderNames folder_names(taken);
  InIndexOrder in_file_order;
  // Each thread writes only the results of the logs it takes; the folder names are handed out
  // one at a time, in file order.
  RunInParallel(
      files.size(), arguments.jobs,
      [&](std::size_t i) {
        logs[i] = ScoreLog(files[i], arguments, [&](std::string_view callsign) {
          std::string folder;
          in_file_order.TakeStep(i, [&] { folder = folder_names.Claim(callsign); });
          return folder;
        });
      },
      [&](std::size_t done) { progress.Show(done); });
  progress.Finish();
  return logs;
}

}  // namespace contest
