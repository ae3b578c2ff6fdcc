// qsotally-contest: every log of a contest scored, each on its own, and the standings.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "contest/checked_contest.h"
#include "contest/contest_arguments.h"
#include "contest/contest_run.h"
#include "contest/log_files.h"
#include "contest/page_words.h"
#include "contest/rulings.h"
#include "contest/standings.h"
#include "contest/standings_csv.h"
#include "contest/standings_folder.h"
#include "contest/standings_page.h"
#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/text_file.h"

namespace {

using messages::Id;
using messages::Message;

// The logs' own files reach the disk before the standings that name them, so that standings
// on disk never list a file that a crash could still lose. `missing_logs`: the calls that sent
// no log, which a cross-check found.
void WriteStandings(const std::filesystem::path& out, const std::vector<contest::ContestLog>& logs,
                    bool cross_checked, std::span<const contest::MissingLog> missing_logs,
                    messages::Language language) {
  text::SyncFileSystem(out);
  const auto save = [&](std::string_view name, const auto& write_standings) {
    const std::filesystem::path file = out / name;
    text::WriteFileReplacing(file, platform::PathToUtf8(file), write_standings,
                             text::Durability::kSyncLater);
  };
  // standings.csv last: it marks a complete run for the next one, which replaces it.
  save(contest::kStandingsPageName, [&](const text::ByteSink& sink) {
    contest::WriteStandingsPage(logs, cross_checked, missing_logs, contest::PageWordsIn(language),
                                sink);
  });
  save(contest::kStandingsCsvName,
       [&](const text::ByteSink& sink) { contest::WriteStandingsCsv(logs, cross_checked, sink); });
  text::SyncFileSystem(out);
}

// Scores every log and writes the standings; 0 when every log scored, 1 when one failed.
int RunContest(const contest::ContestArguments& arguments) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<std::filesystem::path> files = contest::LogFilesOf(arguments.logs);
  if (files.empty()) throw program_shell::UsageError(Message::Of<Id::kLogFoldersHoldNoFile>());
  const bool cross_checked = arguments.cross_check_minutes.has_value();
  // A checked contest and its rulings are read before DIR is touched: rulings that cannot be
  // used leave an earlier run as it was.
  std::optional<contest::CheckedLogs> checked;
  if (cross_checked) checked = contest::ReadCheckedContest(files, arguments);
  const std::vector<std::string> taken = contest::PrepareStandingsFolder(arguments.out);

  contest::ProgressBar progress(stderr, files.size(), arguments.language);
  contest::ScoredContest scored =
      cross_checked
          ? contest::ScoreCheckedContest(files, arguments, *checked, taken, progress)
          : contest::ScoredContest{contest::ScoreContest(files, arguments, taken, progress), {}};
  std::vector<contest::ContestLog>& logs = scored.logs;
  contest::MarkRepeatedCallsigns(logs);
  WriteStandings(arguments.out, logs, cross_checked, scored.missing_logs, arguments.language);

  const auto failed = static_cast<std::size_t>(std::count_if(
      logs.begin(), logs.end(), [](const auto& log) { return !log.scored.has_value(); }));
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  char seconds_text[32];
  std::snprintf(seconds_text, sizeof seconds_text, "%.2f", seconds.count());
  std::cout << Message::Of<Id::kContestDone>(std::to_string(logs.size() - failed),
                                             std::to_string(failed), seconds_text)
                   .In(arguments.language)
            << '\n';
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return program_shell::RunCommandLineTool(
      "qsotally-contest", Message::Of<Id::kQsotallyContestUsage>(), argc, argv,
      [](const std::vector<std::string>& arguments, messages::Language language) {
        contest::ContestArguments parsed =
            contest::ParseContestArguments(arguments, std::thread::hardware_concurrency());
        parsed.language = language;
        try {
          return RunContest(parsed);
        } catch (const contest::RulingsError& error) {
          // Named as compilers name a source line, FILE:N: MESSAGE, alone on its line so that an
          // editor can jump to it; the command line was right, so no usage follows, but the run
          // was refused as a wrong one is.
          std::cerr << error.place() << ": " << error.message().In(language) << '\n';
          return 2;
        }
      });
}
