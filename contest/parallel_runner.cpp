/*
 * Worker threads draw indices from an atomic counter, while the calling thread reports how many
 * are finished, a count kept under a mutex. Work itself runs outside that mutex, so items overlap
 * freely. InIndexOrder has a lock and counter of its own, and holds the lock during a step.
 */
#include "contest/parallel_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace contest {

void RunInParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t done)>& on_progress) {
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable all_done;
  std::size_t done = 0;
  const auto run = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      work(i);
      const std::lock_guard lock(mutex);
      if (++done == count) all_done.notify_one();
    }
  };
  // Declared after the mutex and the condition variable, so the threads are joined before what
  // they use is destroyed.
  std::vector<std::jthread> threads;
  const std::size_t thread_count = std::min<std::size_t>(jobs, count);
  for (std::size_t t = 0; t < thread_count; ++t) threads.emplace_back(run);

  for (;;) {
    std::size_t finished = 0;
    {
      std::unique_lock lock(mutex);
      all_done.wait_for(lock, std::chrono::milliseconds(100), [&] { return done == count; });
      finished = done;
    }
    on_progress(finished);
    if (finished == count) return;
  }
}

void InIndexOrder::TakeStep(std::size_t index, const std::function<void()>& step) {
  std::unique_lock lock(mutex_);
  turn_passed_.wait(lock, [&] { return next_ == index; });
  step();
  ++next_;
  // Every waiter is woken, since notify_one might pick a thread whose index is not next.
  turn_passed_.notify_all();
}

}  // namespace contest
