/*
 * Formats a progress line and redraws it in place on a terminal. Show measures the time since the
 * bar was constructed, has ProgressLine build the text and writes it over the line before. Finish
 * comes after the last Show, which leaves the cursor on the bar's line.
 */
#include "contest/progress_bar.h"

#include <cmath>
#include <cstdio>

#include "messages/message.h"
#include "platform/console.h"

namespace contest {
namespace {

using messages::Id;
using messages::Message;

constexpr std::size_t kBarWidth = 20;

}  // namespace

std::string ProgressLine(std::size_t done, std::size_t total, double seconds,
                         messages::Language language) {
  // Whole-number division rounds down: 700 of 2000 fills 700 * 20 / 2000 = 7 places. An empty
  // total counts as complete and fills the bar.
  const std::size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
  std::string line =
      "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
      Message::Of<Id::kProgressCount>(std::to_string(done), std::to_string(total)).In(language);
  // Keeps both divisions below from dividing by zero.
  if (done == 0 || seconds <= 0) return line;
  const double rate = static_cast<double>(done) / seconds;
  // 700 done in 2 seconds is a rate of 350, so the other 1300 need 3.7 seconds, rounded to 4 and
  // shown as 0:04.
  const auto left = static_cast<long>(std::lround(static_cast<double>(total - done) / rate));
  char rate_text[32];
  std::snprintf(rate_text, sizeof rate_text, "%.1f", rate);
  char left_text[32];
  std::snprintf(left_text, sizeof left_text, "%ld:%02ld", left / 60, left % 60);
  return line + "  " + Message::Of<Id::kProgressRate>(rate_text, left_text).In(language);
}

ProgressBar::ProgressBar(std::FILE* terminal, std::size_t total, messages::Language language)
    : terminal_(terminal != nullptr && platform::IsTerminal(terminal) ? terminal : nullptr),
      total_(total),
      language_(language) {}

void ProgressBar::Show(std::size_t done) {
  if (terminal_ == nullptr) return;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  // Back to the start of the line, the new line, and the rest of an older, longer one cleared.
  std::fprintf(terminal_, "\r%s\x1b[K",
               ProgressLine(done, total_, elapsed.count(), language_).c_str());
  // The text has no line break, so a buffered stream could hold it back without this.
  std::fflush(terminal_);
}

void ProgressBar::Finish() {
  if (terminal_ != nullptr) std::fputc('\n', terminal_);
}

}  // namespace contest
