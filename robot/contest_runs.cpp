/*
 * Keeps at most one contest run going on a background thread and remembers how the latest one
 * stands. Start marks the state as running and launches the thread, which works without the lock
 * and then reports through Finished or Failed. The mutex guards the state, and State returns a
 * copy.
 */
#include "robot/contest_runs.h"

#include <exception>
#include <utility>

#include "messages/catalogue.h"

namespace robot {

using messages::Id;
using messages::Message;

ContestRuns::ContestRuns(Run run) : run_(std::move(run)) {}

ContestRuns::~ContestRuns() {
  if (thread_.joinable()) thread_.join();
}

bool ContestRuns::Start(messages::Language language) {
  // Joining below while holding the lock cannot deadlock: a phase other than running means the
  // thread has already released the mutex for the last time.
  std::lock_guard lock(mutex_);
  if (state_.phase == ContestRunState::Phase::kRunning) return false;
  // The thread of the run before has ended its work; only its end is left to wait for.
  if (thread_.joinable()) thread_.join();
  // Clears the earlier run's tally, end and error.
  state_ = ContestRunState{};
  state_.phase = ContestRunState::Phase::kRunning;
  state_.started = std::chrono::system_clock::now();
  thread_ = std::thread([this, language] {
    try {
      Finished(run_(language));
    } catch (const messages::MessageError& error) {
      Failed(error.message());
    } catch (const std::exception& error) {
      Failed(Message::Of<Id::kContestRunStopped>(error.what()));
    }
  });
  return true;
}

void ContestRuns::Finished(contest::ContestTally tally) {
  std::lock_guard lock(mutex_);
  state_.phase = ContestRunState::Phase::kFinished;
  state_.ended = std::chrono::system_clock::now();
  state_.tally = tally;
}

void ContestRuns::Failed(messages::Message error) {
  std::lock_guard lock(mutex_);
  state_.phase = ContestRunState::Phase::kFailed;
  state_.ended = std::chrono::system_clock::now();
  state_.error = std::move(error);
}

ContestRunState ContestRuns::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace robot
