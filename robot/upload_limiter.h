#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace robot {

// How many uploads one address may send in any minute: a flood from one machine cannot keep
// the server's threads and disk from the others. Safe to use from the server's threads at once.
class UploadLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kWindow{60};

  explicit UploadLimiter(int uploads_per_window) : most_(uploads_per_window) {}

  // Counts an upload from `address` at `now` when fewer than the most came from it in the
  // window before; else counts nothing and gives the whole seconds until one may come again.
  std::optional<std::chrono::seconds> Admit(const std::string& address, Clock::time_point now);

 private:
  void ForgetBefore(Clock::time_point start);

  const std::size_t most_;
  std::mutex mutex_;
  std::map<std::string, std::deque<Clock::time_point>, std::less<>> admitted_;
  Clock::time_point last_sweep_{};
};

}  // namespace robot
