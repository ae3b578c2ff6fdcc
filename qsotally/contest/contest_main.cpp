// qsotally-contest: every log of a contest scored, each on its own, and the standings.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "qsotally/contest/contest_arguments.h"
#include "qsotally/contest/contest_run.h"
#include "qsotally/contest/log_files.h"
#include "qsotally/contest/standings.h"
#include "qsotally/contest/standings_csv.h"
#include "qsotally/contest/standings_folder.h"
#include "qsotally/contest/standings_page.h"
#include "text/conventions.h"
#include "text/errors.h"
#include "text/text_file.h"
#include "text/version.h"

namespace {

constexpr const char* kProgram = "qsotally-contest";

// Status 2 means that the command cannot be carried out as given; status 1 is for a run that
// failed on the way or left a log unscored.
int UsageFailure(const std::string& problem) {
  std::cerr << kProgram << ": " << problem << '\n' << qsotally::kContestUsage;
  return 2;
}

int Failure(const std::string& message) {
  std::cerr << kProgram << ": " << text::WithFullStop(message) << '\n';
  return 1;
}

// The logs' own files reach the disk before the standings that name them, so that standings
// on disk never list a file that a crash could still lose.
void WriteStandings(const std::filesystem::path& out,
                    const std::vector<qsotally::ContestLog>& logs) {
  text::SyncFileSystem(out);
  const auto save = [&](std::string_view name, const auto& write_standings) {
    const std::filesystem::path file = out / name;
    text::WriteFileReplacing(
        file, file.string(), [&](const text::ByteSink& sink) { write_standings(logs, sink); },
        text::Durability::kSyncLater);
  };
  // standings.csv last: it marks a complete run for the next one, which replaces it.
  save(qsotally::kStandingsPageName, qsotally::WriteStandingsPage);
  save(qsotally::kStandingsCsvName, qsotally::WriteStandingsCsv);
  // Both standings files were saved with kSyncLater, so this one call brings them to disk
  // together.
  text::SyncFileSystem(out);
}

}  // namespace

// Whatever can turn the command down is settled before the scoring, the long part of the run.
// Status 0 needs the standings written and every log scored.
int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  qsotally::ContestRequest request;
  try {
    // The program name is left out, as ScanArguments expects. hardware_concurrency may give 0 when
    // the number of threads is not known.
    request = qsotally::ParseContestArguments(std::vector<std::string>(argv + 1, argv + argc),
                                              std::thread::hardware_concurrency());
  } catch (const qsotally::UsageError& error) {
    return UsageFailure(error.what());
  }
  if (std::holds_alternative<qsotally::HelpRequest>(request)) {
    std::cout << qsotally::kContestUsage;
    return 0;
  }
  if (std::holds_alternative<qsotally::VersionRequest>(request)) {
    std::cout << text::VersionLine(kProgram);
    return 0;
  }
  const auto& arguments = std::get<qsotally::ContestArguments>(request);
  const std::vector<std::filesystem::path> files = qsotally::LogFilesOf(arguments.logs);
  // Tested before the output folder is prepared, so a run without logs leaves that folder alone.
  if (files.empty()) return UsageFailure("the LOG folders hold no file");
  std::vector<std::string> taken;
  try {
    // The two handlers keep the statuses apart: a UsageError ends with 2 and the usage text, a
    // text::Error with 1 and its message alone.
    taken = qsotally::PrepareStandingsFolder(arguments.out);
  } catch (const qsotally::UsageError& error) {
    return UsageFailure(error.what());
  } catch (const text::Error& error) {
    return Failure(error.what());
  }

  qsotally::ProgressBar progress(stderr, files.size());
  // ScoreLog records a text::Error in the log's own entry and leaves `scored` empty, so one
  // unreadable log does not end the contest.
  std::vector<qsotally::ContestLog> logs =
      qsotally::ScoreContest(files, arguments, taken, progress);
  // Needs the complete list, and comes before the writing because both standings files are made
  // from `logs` as it then stands.
  qsotally::MarkRepeatedCallsigns(logs);
  try {
    WriteStandings(arguments.out, logs);
  } catch (const text::Error& error) {
    return Failure(error.what());
  }

  // count_if gives a signed count; the cast makes it fit the unsigned subtraction and the %zu
  // below.
  const auto failed = static_cast<std::size_t>(std::count_if(
      logs.begin(), logs.end(), [](const auto& log) { return !log.scored.has_value(); }));
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("logs scored: %zu, failed: %zu, seconds: %.2f\n", logs.size() - failed, failed,
              seconds.count());
  // Failed logs give status 1 although the standings are written: with 40 logs and 3 failed, the
  // line above shows 37 and 3.
  return failed == 0 ? 0 : 1;
}
