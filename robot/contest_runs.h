#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "contest/contest_command.h"
#include "messages/message.h"

namespace robot {

// Where the committee's latest contest run stands.
struct ContestRunState {
  enum class Phase { kNeverRun, kRunning, kFinished, kFailed };
  Phase phase = Phase::kNeverRun;
  std::chrono::system_clock::time_point started;
  std::chrono::system_clock::time_point ended;  // once finished or failed
  contest::ContestTally tally;                  // once finished
  std::optional<messages::Message> error;       // once failed
};

// The committee's contest runs: one at a time, each on a thread of its own, so that the page
// that starts one answers at once and tells how it goes when asked again.
class ContestRuns {
 public:
  // A whole run in a language; it throws what contest::RunContest throws.
  using Run = std::function<contest::ContestTally(messages::Language)>;

  explicit ContestRuns(Run run);
  ContestRuns(const ContestRuns&) = delete;
  ContestRuns& operator=(const ContestRuns&) = delete;
  // Waits for a run under way: its results folder is never left half written by us.
  ~ContestRuns();

  // Starts a run whose pages and reports are in `language`; false, starting nothing, while
  // one is under way.
  bool Start(messages::Language language);
  ContestRunState State() const;

 private:
  void Finished(contest::ContestTally tally);
  void Failed(messages::Message error);

  Run run_;
  mutable std::mutex mutex_;
  ContestRunState state_;
  std::thread thread_;
};

}  // namespace robot
