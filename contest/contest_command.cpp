#include "contest/contest_command.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contest/checked_contest.h"
#include "contest/contest_run.h"
#include "contest/log_files.h"
#include "contest/page_words.h"
#include "contest/progress_bar.h"
#include "contest/standings.h"
#include "contest/standings_csv.h"
#include "contest/standings_folder.h"
#include "contest/standings_page.h"
#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/text_file.h"

namespace contest {
namespace {

using messages::Id;
using messages::Message;

// The logs' own files reach the disk before the standings that name them, so that standings
// on disk never list a file that a crash could still lose. `missing_logs`: the calls that sent
// no log, which a cross-check found.
void WriteStandings(const std::filesystem::path& out, const std::vector<ContestLog>& logs,
                    bool cross_checked, std::span<const MissingLog> missing_logs,
                    messages::Language language) {
  text::SyncFileSystem(out);
  const auto save = [&](std::string_view name, const auto& write_standings) {
    const std::filesystem::path file = out / name;
    text::WriteFileReplacing(file, platform::PathToUtf8(file), write_standings,
                             text::Durability::kSyncLater);
  };
  // standings.csv last: it marks a complete run for the next one, which replaces it.
  save(kStandingsPageName, [&](const text::ByteSink& sink) {
    WriteStandingsPage(logs, cross_checked, missing_logs, PageWordsIn(language), sink);
  });
  save(kStandingsCsvName,
       [&](const text::ByteSink& sink) { WriteStandingsCsv(logs, cross_checked, sink); });
  text::SyncFileSystem(out);
}

}  // namespace

ContestTally RunContest(const ContestArguments& arguments, std::FILE* progress) {
  const std::vector<std::filesystem::path> files = LogFilesOf(arguments.logs);
  if (files.empty()) throw program_shell::UsageError(Message::Of<Id::kLogFoldersHoldNoFile>());
  const bool cross_checked = arguments.cross_check_minutes.has_value();
  // A checked contest and its rulings are read before DIR is touched: rulings that cannot be
  // used leave an earlier run as it was.
  std::optional<CheckedLogs> checked;
  if (cross_checked) checked = ReadCheckedContest(files, arguments);
  const std::vector<std::string> taken = PrepareStandingsFolder(arguments.out);

  ProgressBar progress_bar(progress, files.size(), arguments.language);
  ScoredContest scored =
      cross_checked ? ScoreCheckedContest(files, arguments, *checked, taken, progress_bar)
                    : ScoredContest{ScoreContest(files, arguments, taken, progress_bar), {}};
  std::vector<ContestLog>& logs = scored.logs;
  MarkRepeatedCallsigns(logs);
  WriteStandings(arguments.out, logs, cross_checked, scored.missing_logs, arguments.language);

  const auto failed = static_cast<std::size_t>(std::count_if(
      logs.begin(), logs.end(), [](const auto& log) { return !log.scored.has_value(); }));
  return {logs.size() - failed, failed};
}

}  // namespace contest
