// qsotally-contest: every log of a contest scored, each on its own, and the standings.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "contest/contest_arguments.h"
#include "contest/contest_command.h"
#include "contest/rulings.h"
#include "messages/message.h"
#include "program_shell/command_line.h"

namespace {

using messages::Id;
using messages::Message;

// Scores every log and writes the standings; 0 when every log scored, 1 when one failed.
int RunContestTool(const contest::ContestArguments& arguments) {
  const auto start = std::chrono::steady_clock::now();
  const contest::ContestTally tally = contest::RunContest(arguments, stderr);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  char seconds_text[32];
  std::snprintf(seconds_text, sizeof seconds_text, "%.2f", seconds.count());
  std::cout << Message::Of<Id::kContestDone>(std::to_string(tally.scored),
                                             std::to_string(tally.failed), seconds_text)
                   .In(arguments.language)
            << '\n';
  return tally.failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return program_shell::RunCommandLineTool(
      "qsotally-contest", Message::Of<Id::kQsotallyContestUsage>(), argc, argv,
      [](const std::vector<std::string>& arguments, messages::Language language) {
        contest::ContestArguments parsed =
            contest::ParseContestArguments(arguments, std::thread::hardware_concurrency());
        parsed.language = language;
        try {
          return RunContestTool(parsed);
        } catch (const contest::RulingsError& error) {
          // Named as compilers name a source line, FILE:N: MESSAGE, alone on its line so that an
          // editor can jump to it; the command line was right, so no usage follows, but the run
          // was refused as a wrong one is.
          std::cerr << error.place() << ": " << error.message().In(language) << '\n';
          return 2;
        }
      });
}
