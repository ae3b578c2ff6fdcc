/*
 * Drives robot::ContestRuns with a run that the test holds open, so that each phase can be looked
 * at without guessing at timing. Start returns while HeldRun still waits on another thread;
 * Release then hands that run its tally or its failure, and WaitUntilEnded polls State until the
 * phase changes. Each run uses up one release, so a test pairs every successful Start with a
 * Release.
 */
#include "robot/contest_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "program_shell/command_line.h"

namespace {

using messages::Id;
using messages::Language;
using messages::Message;
using Phase = robot::ContestRunState::Phase;

// A run that goes on until the test lets it end, with the tally or the failure the test gives.
class HeldRun {
 public:
  contest::ContestTally operator()(Language language) {
    std::unique_lock lock(mutex_);
    languages_.push_back(language);
    // The flag is checked before waiting, so a Release that comes before the run gets here is not
    // lost.
    released_.wait(lock, [&] { return release_; });
    // Taken back, so that the next run waits for a release of its own.
    release_ = false;
    if (failure_) std::rethrow_exception(failure_);
    return tally_;
  }

  // Leaving the failure out clears that of an earlier run, so the next one returns its tally.
  void Release(contest::ContestTally tally, std::exception_ptr failure = nullptr) {
    std::lock_guard lock(mutex_);
    tally_ = tally;
    failure_ = failure;
    release_ = true;
    released_.notify_all();
  }

  std::vector<Language> languages() {
    std::lock_guard lock(mutex_);
    return languages_;
  }

 private:
  // Guards the members below: the run's thread and the test's thread both use them.
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  contest::ContestTally tally_;
  std::exception_ptr failure_;
  std::vector<Language> languages_;
};

// Needs a started run that has been or will be released: there is no time limit, and before the
// first run it returns at once.
robot::ContestRunState WaitUntilEnded(const robot::ContestRuns& runs) {
  for (;;) {
    const robot::ContestRunState state = runs.State();
    if (state.phase != Phase::kRunning) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(ContestRuns, RunsOneAtATimeAndKeepsTheLatestRunsEnd) {
  HeldRun held;
  // The lambda refers to the one object that the test releases; a HeldRun cannot be copied because
  // of its mutex.
  robot::ContestRuns runs([&](Language language) { return held(language); });
  EXPECT_EQ(runs.State().phase, Phase::kNeverRun);

  const auto before = std::chrono::system_clock::now();
  ASSERT_TRUE(runs.Start(Language::kRussian));
  // Certain to be seen, since the run cannot end before Release.
  EXPECT_EQ(runs.State().phase, Phase::kRunning);
  EXPECT_GE(runs.State().started, before);
  EXPECT_FALSE(runs.Start(Language::kEnglish));  // the press while it runs starts nothing
  EXPECT_EQ(runs.State().phase, Phase::kRunning);

  held.Release({7, 2});
  const robot::ContestRunState finished = WaitUntilEnded(runs);
  EXPECT_EQ(finished.phase, Phase::kFinished);
  EXPECT_EQ(finished.tally.scored, 7u);
  EXPECT_EQ(finished.tally.failed, 2u);
  EXPECT_GE(finished.ended, finished.started);
  EXPECT_FALSE(finished.error.has_value());

  ASSERT_TRUE(runs.Start(Language::kEnglish));  // once ended, the next may start
  EXPECT_EQ(runs.State().phase, Phase::kRunning);
  held.Release({3, 0});
  EXPECT_EQ(WaitUntilEnded(runs).tally.scored, 3u);
  // The refused start left no entry: two runs, each with the language given to its Start.
  EXPECT_EQ(held.languages(), (std::vector<Language>{Language::kRussian, Language::kEnglish}));
}

TEST(ContestRuns, AFailedRunKeepsItsMessage) {
  // A UsageError's message is kept as it is. Another exception's text goes into a message of its
  // own: "disk on fire" becomes "the contest run stopped: disk on fire".
  const struct {
    const char* name;
    std::exception_ptr failure;
    Id id;
    const char* english;
  } cases[] = {
      {"the contest tool's own error",
       std::make_exception_ptr(program_shell::UsageError(Message::Of<Id::kLogFoldersHoldNoFile>())),
       Id::kLogFoldersHoldNoFile, "the LOG folders hold no file"},
      {"any other failure", std::make_exception_ptr(std::runtime_error("disk on fire")),
       Id::kContestRunStopped, "the contest run stopped: disk on fire"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeldRun held;
    robot::ContestRuns runs([&](Language language) { return held(language); });
    ASSERT_TRUE(runs.Start(Language::kEnglish));
    held.Release({}, c.failure);
    const robot::ContestRunState failed = WaitUntilEnded(runs);
    EXPECT_EQ(failed.phase, Phase::kFailed);
    ASSERT_TRUE(failed.error.has_value());
    EXPECT_EQ(failed.error->id(), c.id);
    EXPECT_EQ(failed.error->In(Language::kEnglish), c.english);
    EXPECT_TRUE(runs.Start(Language::kEnglish));  // a failed run ends as a finished one does
    // Lets the second run end, so that it does not stay blocked when the test leaves the loop's
    // body.
    held.Release({});
  }
}

}  // namespace
