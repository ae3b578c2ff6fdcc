#include "robot/upload_limiter.h"

#include <algorithm>

namespace robot {

std::optional<std::chrono::seconds> UploadLimiter::Admit(const std::string& address,
                                                         Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const Clock::time_point window_start = now - kWindow;
  // Addresses that sent nothing for a window are dropped now and then, so that many
  // passing addresses do not grow the table for ever.
  if (now - last_sweep_ >= kWindow) {
    ForgetBefore(window_start);
    last_sweep_ = now;
  }
  std::deque<Clock::time_point>& times = admitted_[address];
  while (!times.empty() && times.front() <= window_start) times.pop_front();
  if (times.size() < most_) {
    times.push_back(now);
    return std::nullopt;
  }
  const auto wait = std::chrono::ceil<std::chrono::seconds>(times.front() + kWindow - now);
  return std::max(wait, std::chrono::seconds(1));
}

void UploadLimiter::ForgetBefore(Clock::time_point start) {
  std::erase_if(admitted_, [start](const auto& entry) {
    return entry.second.empty() || entry.second.back() <= start;
  });
}

}  // namespace robot
