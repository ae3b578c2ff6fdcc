/*
 * Checks what the command-line helpers decide from an argument list: whether help or version text
 * is the answer, and which encoding is named.
 */
#include "program_shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program_shell/version.h"

namespace program_shell {
namespace {

TEST(HelpOrVersion, AnswersTheFirstOfThemAnywhereBeforeTheOptionsEnd) {
  const std::string help = "Usage: prog\n", version = VersionLine("prog");
  // Only whole arguments count, so "--helpful" gives no answer, and neither does a --help that
  // follows "--".
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> answer;
  } cases[] = {
      {"nothing", {}, std::nullopt},
      {"other arguments", {"report.txt", "-style", "fusion", "--helpful"}, std::nullopt},
      {"version", {"--version"}, version},
      {"help after others", {"--column", "3", "report.txt", "--help"}, help},
      {"the first wins", {"--version", "--help"}, version},
      {"a file named like an option", {"--", "--help"}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HelpOrVersion(c.arguments, "prog", help), c.answer);
  }
}

// Goes through ScanArguments, so EncodingOption gets its input in scanned form and not as a
// hand-made structure.
ScannedArguments EncodingNamed(const std::string& name) {
  return ScanArguments({"--encoding", name}, {"--encoding"});
}

TEST(EncodingOption, NamesAnEncodingOrListsTheNames) {
  // Lower case is accepted, although the error text lists the name as KOI8-R.
  EXPECT_EQ(EncodingOption(EncodingNamed("koi8-r")), text::Encoding::kKoi8R);
  EXPECT_EQ(EncodingOption(ScanArguments({}, {"--encoding"})), std::nullopt);
  try {
    EncodingOption(EncodingNamed("latin1"));
    // Reached only when nothing was thrown; without it a missing exception would let the test
    // pass.
    ADD_FAILURE() << "an unknown name was taken";
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(),
                 "unknown encoding latin1; the names are CP1251, CP866, KOI8-R, ISO-8859-5, "
                 "UTF-8, UTF-16LE, UTF-16BE");
  }
}

}  // namespace
}  // namespace program_shell
