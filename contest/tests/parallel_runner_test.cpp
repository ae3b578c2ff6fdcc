/*
 * Checks that RunInParallel works on each index exactly once on worker threads and reports
 * progress up to the total, and that InIndexOrder makes steps taken from those threads run in
 * index order.
 */
#include "contest/parallel_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace contest {
namespace {

TEST(RunInParallel, WorksOnEveryIndexOnceAndReportsTheEnd) {
  // One worker, fewer workers than indices, and more workers than the 50 indices.
  for (const unsigned jobs : {1u, 3u, 64u}) {
    SCOPED_TRACE(jobs);
    std::vector<std::atomic<int>> runs(50);
    std::set<std::thread::id> threads;
    std::mutex threads_mutex;
    // Filled without a lock, so this relies on progress calls not overlapping.
    std::vector<std::size_t> progress;
    RunInParallel(
        runs.size(), jobs,
        [&](std::size_t i) {
          ++runs[i];
          const std::lock_guard lock(threads_mutex);
          threads.insert(std::this_thread::get_id());
        },
        [&](std::size_t done) { progress.push_back(done); });
    for (const auto& count : runs) EXPECT_EQ(count.load(), 1);
    EXPECT_LE(threads.size(), std::min<std::size_t>(jobs, runs.size()));
    // The calling thread must not do any of the work itself.
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), runs.size());
  }
}

TEST(InIndexOrder, StepsTakeTurnsInIndexOrderWhateverOrderTheWorkFinishesIn) {
  // Has no lock either, so steps must run one at a time. Indices 0 to 3 sleep 1200, 1000, 800 and
  // 600 microseconds, which makes the first four workers arrive in reverse.
  std::vector<std::size_t> steps;
  InIndexOrder in_order;
  RunInParallel(
      40, 4,
      [&](std::size_t i) {
        // Later indices come to their step sooner.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (40 - i) % 1700));
        in_order.TakeStep(i, [&] { steps.push_back(i); });
      },
      [](std::size_t) {});
  std::vector<std::size_t> expected(40);
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
  EXPECT_EQ(steps, expected);
}

}  // namespace
}  // namespace contest
