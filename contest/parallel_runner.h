#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace contest {

// Calls work(i) once for each i below `count` on `jobs` threads (no more than `count`), each
// thread taking the next index as it becomes free, so indices start in increasing order.
// Meanwhile it calls on_progress(done) on the calling thread about ten times a second, and
// once more when all is done. `work` must not throw: an exception ends the program.
void RunInParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t done)>& on_progress);

// Lets the threads of RunInParallel take one step each in index order, whichever finishes
// first: the step of index i waits until those of every index below it are done. So each
// index must take its step exactly once.
class InIndexOrder {
 public:
  void TakeStep(std::size_t index, const std::function<void()>& step);

 private:
  std::mutex mutex_;
  std::condition_variable turn_passed_;
  std::size_t next_ = 0;
};

}  // namespace contest
