/*
 * Checks both effects of TakeLanguageOption, the language it returns and the arguments it leaves
 * behind, and then the exact message of each refusal. Each table row is one independent call.
 */
#include "program_shell/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_shell/command_line.h"

namespace program_shell {
namespace {

using messages::Language;
using Arguments = std::vector<std::string>;

TEST(TakeLanguageOption, TakesTheLanguageOutAndLeavesTheRest) {
  const struct {
    const char* name;
    Arguments arguments;
    // Where the option is read, this differs from the expected language, so a fallback cannot pass
    // for a value that was read.
    Language otherwise;
    Language language;
    Arguments rest;
  } cases[] = {
      {"not given",
       {"--call", "Q", "r.txt"},
       Language::kRussian,
       Language::kRussian,
       {"--call", "Q", "r.txt"}},
      {"Russian first",
       {"--language", "ru", "--call", "Q"},
       Language::kEnglish,
       Language::kRussian,
       {"--call", "Q"}},
      {"English last",
       {"r.txt", "--language", "en"},
       Language::kRussian,
       Language::kEnglish,
       {"r.txt"}},
      {"a file named like it after the options end",
       {"--", "--language", "ru"},
       Language::kEnglish,
       Language::kEnglish,
       {"--", "--language", "ru"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The call erases from the list it is given and the table is const, so each case works on a
    // copy.
    Arguments arguments = c.arguments;
    EXPECT_EQ(TakeLanguageOption(arguments, c.otherwise), c.language);
    EXPECT_EQ(arguments, c.rest);
  }
}

TEST(TakeLanguageOption, RefusesAMissingOrUnknownOrRepeatedLanguage) {
  // Names are compared with their case, so "RU" is refused, and a repeat is refused even when both
  // values agree.
  const struct {
    Arguments arguments;
    const char* problem;
  } cases[] = {
      {{"r.txt", "--language"}, "--language needs a value"},
      {{"--language", "de", "r.txt"}, "unknown language de; the names are ru and en"},
      {{"--language", "RU"}, "unknown language RU; the names are ru and en"},
      {{"--language", "ru", "--language", "ru"}, "--language given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    Arguments arguments = c.arguments;
    try {
      TakeLanguageOption(arguments, Language::kEnglish);
      // Marks the case as failed when no exception comes, and lets the loop go on to the remaining
      // cases.
      ADD_FAILURE() << "taken";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.problem);
    }
  }
}

}  // namespace
}  // namespace program_shell
