#include "contest/progress_bar.h"

#include <cmath>
#include <cstdio>

#include "platform/console.h"

namespace contest {
namespace {

constexpr std::size_t kBarWidth = 20;

}  // namespace

std::string ProgressLine(std::size_t done, std::size_t total, double seconds) {
  const std::size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
  std::string line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
                     std::to_string(done) + "/" + std::to_string(total) + " logs";
  if (done == 0 || seconds <= 0) return line;
  const double rate = static_cast<double>(done) / seconds;
  const auto left = static_cast<long>(std::lround(static_cast<double>(total - done) / rate));
  char figures[64];
  std::snprintf(figures, sizeof figures, "  %.1f logs/s  %ld:%02ld left", rate, left / 60,
                left % 60);
  return line + figures;
}

ProgressBar::ProgressBar(std::FILE* terminal, std::size_t total)
    : terminal_(platform::IsTerminal(terminal) ? terminal : nullptr), total_(total) {}

void ProgressBar::Show(std::size_t done) {
  if (terminal_ == nullptr) return;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  // Back to the start of the line, the new line, and the rest of an older, longer one cleared.
  std::fprintf(terminal_, "\r%s\x1b[K", ProgressLine(done, total_, elapsed.count()).c_str());
  std::fflush(terminal_);
}

void ProgressBar::Finish() {
  if (terminal_ != nullptr) std::fputc('\n', terminal_);
}

}  // namespace contest
