#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

#include "messages/catalogue.h"

namespace contest {

// The progress line: a bar, the logs done of the total, the rate and the time left, e.g.
// "[#######.............] 700/2000 logs  350.0 logs/s  0:04 left" in English. Rate and time
// left are shown once some time has passed and a log is done.
std::string ProgressLine(std::size_t done, std::size_t total, double seconds,
                         messages::Language language);

// Keeps the progress line up to date on a terminal, rewriting it in place; on anything else
// (a file, a pipe, or no stream at all) it writes nothing, so that logs of the run stay clean.
class ProgressBar {
 public:
  ProgressBar(std::FILE* terminal, std::size_t total, messages::Language language);
  void Show(std::size_t done);
  // Ends the line, so that what follows starts on a line of its own.
  void Finish();

 private:
  std::FILE* terminal_;  // nothing when the stream is no terminal
  std::size_t total_;
  messages::Language language_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace contest
