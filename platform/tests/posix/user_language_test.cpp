// The user's language as the environment's locale variables tell it (setenv is POSIX).
#include <stdlib.h>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/user_language.h"

namespace platform {
namespace {

// The array is in order of precedence, and the index ties the parts together: position i here, in
// the values of a test row and in saved_ means the same variable. Reordering it changes what each
// row sets.
constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the three variables for the test (nothing: unset) and gives back the test's own
// environment afterwards.
class LocaleVariables {
 public:
  explicit LocaleVariables(const std::array<const char*, 3>& values) {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      // The text is copied into a string before Set runs, because changing the environment may
      // invalidate the pointer getenv gave. A variable that was unset leaves its optional empty,
      // so the destructor unsets it again rather than setting it to "".
      if (const char* saved = ::getenv(kVariables[i])) saved_[i] = saved;
      Set(kVariables[i], values[i]);
    }
  }
  ~LocaleVariables() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
  }

 private:
  static void Set(const char* variable, const char* value) {
    // Null and "" differ here: null removes the variable, while "" leaves it set but empty, as the
    // row "empty ones passed over" needs.
    if (value == nullptr) {
      ::unsetenv(variable);
    } else {
      ::setenv(variable, value, 1);
    }
  }

  std::array<std::optional<std::string>, 3> saved_;
};

TEST(UserLanguage, IsRussianWhenTheFirstLocaleVariableSetBeginsWithRu) {
  const struct {
    const char* name;
    std::array<const char*, 3> lc_all_lc_messages_lang;
    bool russian;
  } cases[] = {
      {"none set", {nullptr, nullptr, nullptr}, false},
      {"LANG Russian", {nullptr, nullptr, "ru_RU.UTF-8"}, true},
      {"LANG the language alone", {nullptr, nullptr, "ru"}, true},
      {"LANG English", {nullptr, nullptr, "en_GB.UTF-8"}, false},
      {"LANG Ukrainian", {nullptr, nullptr, "uk_UA.UTF-8"}, false},
      {"LC_MESSAGES before LANG", {nullptr, "ru_RU.KOI8-R", "en_US.UTF-8"}, true},
      {"LC_ALL before both", {"C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, false},
      {"LC_ALL Russian", {"ru_UA.UTF-8", nullptr, "de_DE.UTF-8"}, true},
      {"empty ones passed over", {"", "", "ru_RU.UTF-8"}, true},
      {"Russian only further on in the text", {nullptr, nullptr, "en_RU.UTF-8"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so the environment is restored before the next row saves
    // it.
    const LocaleVariables set(c.lc_all_lc_messages_lang);
    EXPECT_EQ(UserLanguageIsRussian(), c.russian);
  }
}

}  // namespace
}  // namespace platform
