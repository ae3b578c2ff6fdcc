#include "robot/committee_contest.h"

#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "contest/contest_arguments.h"
#include "platform/path_text.h"
#include "text/errors.h"

namespace robot {
namespace {

// Copies each log of `logs` into `scored`, which is emptied first. A checked run reads every
// log twice, once to check it and once to score it, so it must read files that no upload
// replaces in between: the copies. Each is copied from one opening of its file, and uploads
// replace a log by renaming a whole new file over it, so a copy is always one whole upload
// and no lock against the uploads is needed. A name beginning with "." is a save's temporary,
// no log yet.
void CopyLogs(const std::filesystem::path& logs, const std::filesystem::path& scored) {
  std::error_code error;
  std::filesystem::remove_all(scored, error);
  if (error || !std::filesystem::create_directories(scored, error))
    throw text::CreateFolderError(platform::PathToUtf8(scored), error);
  for (std::filesystem::directory_iterator entry(logs, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path name = entry->path().filename();
    std::error_code not_a_file;
    if (platform::PathToUtf8(name).starts_with('.') ||
        !std::filesystem::is_regular_file(entry->symlink_status(not_a_file))) {
      continue;
    }
    std::error_code copy_error;
    // A log replaced after it was listed is copied as it is now; one removed is left out.
    if (!std::filesystem::copy_file(entry->path(), scored / name, copy_error) &&
        copy_error != std::errc::no_such_file_or_directory) {
      throw text::CreateError(platform::PathToUtf8(scored / name));
    }
  }
  if (error) throw text::ReadFolderError(platform::PathToUtf8(logs), error);
}

}  // namespace

std::filesystem::path ResultsFolder(const std::filesystem::path& data_folder) {
  return data_folder / "results";
}

std::filesystem::path ScoredLogsFolder(const std::filesystem::path& data_folder) {
  return data_folder / "scored-logs";
}

contest::ContestTally RunCommitteeContest(const CommitteeContest& contest,
                                          messages::Language language) {
  const std::filesystem::path scored = ScoredLogsFolder(contest.data_folder);
  CopyLogs(contest.logs_folder, scored);
  // Read as the contest tool reads its command line, so that the run is the tool's own.
  contest::ContestArguments arguments = contest::ParseContestArguments(
      {"--column", "auto", "--zone-column", std::to_string(contest.zone_column), "--cross-check",
       "--minutes", std::to_string(contest.cross_check_minutes), "--out",
       platform::PathToUtf8(ResultsFolder(contest.data_folder)), platform::PathToUtf8(scored)},
      std::thread::hardware_concurrency());
  arguments.language = language;
  return contest::RunContest(arguments, nullptr);
}

}  // namespace robot
