/*
 * Feeds whole command lines to AnswerHelpOrVersion and checks both its result and what it printed;
 * a line it does not answer must print nothing. The near miss "--helpful" shows that options match
 * as whole words, and a program called "--help" shows that the first element is skipped.
 */
#include "desktop/help_and_version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text/version.h"

namespace desktop {
namespace {

TEST(HelpAndVersion, AnswersTheFirstOfThemAnywhereAndLeavesEveryOtherCommandLine) {
  const std::string help = "Usage: prog\n", version = text::VersionLine("prog");
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool answered;
    std::string printed;
  } cases[] = {
      {"nothing", {"prog"}, false, ""},
      {"other arguments", {"prog", "report.txt", "-style", "fusion", "--helpful"}, false, ""},
      {"version", {"prog", "--version"}, true, version},
      {"help after others", {"prog", "report.txt", "--help"}, true, help},
      {"first wins", {"prog", "--version", "--help"}, true, version},
      {"program name is no option", {"--help"}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    std::vector<char*> argv;
    // The pointers refer into this copy of the arguments, which must neither grow nor be destroyed
    // before the call below.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::ostringstream out;
    EXPECT_EQ(AnswerHelpOrVersion(int(argv.size()), argv.data(), "prog", help, out), c.answered);
    EXPECT_EQ(out.str(), c.printed);
  }
}

}  // namespace
}  // namespace desktop
