/*
 * Checks how a page's language is chosen from the query's value, the Cookie header and the
 * Accept-Language header. ChooseLanguage takes the first of these that names Russian or English,
 * and English when none does; CookieValue picks one cookie out of the header.
 */
#include "robot/page_language.h"

#include <gtest/gtest.h>

#include <string>

namespace robot {
namespace {

using messages::Language;
constexpr Language kEn = Language::kEnglish;
constexpr Language kRu = Language::kRussian;

TEST(PageLanguage, TheQueryThenTheCookieThenTheBrowserThenEnglish) {
  // In the browser's list the highest q wins and the earlier entry wins a tie. A q of 0, above 1
  // or empty drops its entry: "ru;q=2, en;q=0.1" gives English. An unknown query such as "fr"
  // passes the choice on to the cookie.
  const struct {
    std::string query, cookie, accept;
    Language language;
  } cases[] = {
      {"", "", "", kEn},
      {"", "", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7", kRu},
      {"", "", "en-GB,en;q=0.9,ru;q=0.8", kEn},
      {"", "", "de-DE,de;q=0.9", kEn},
      {"", "", "de, ru;q=0.5, en;q=0.4", kRu},
      {"", "", "en;q=0.5, RU;Q=0.7", kRu},
      {"", "", "ru;q=0.8, en;q=0.8", kRu},
      {"", "", "en;q=0.8, ru;q=0.8", kEn},
      {"", "", "ru;q=0", kEn},
      {"", "", "ru;q=0, en;q=0.001", kEn},
      {"", "", "ru;q=2, en;q=0.1", kEn},
      {"", "", "ru;q=1.0001", kEn},
      {"", "", "ru;q=, en;q=0.1", kEn},
      {"", "", "rus, en;q=0.1", kEn},
      {"", "", "*, ru;q=0.1", kRu},
      {"", "", " ru-ru ; q=1.000 ", kRu},
      {"", "lang=ru", "en", kRu},
      {"", "theme=dark; lang=en", "ru", kEn},
      {"", "lang=xx", "ru", kRu},
      {"", "notlang=ru", "", kEn},
      {"en", "lang=ru", "ru", kEn},
      {"RU", "lang=en", "en", kRu},
      {"fr", "lang=ru", "en", kRu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("query '" + c.query + "', cookie '" + c.cookie + "', accept '" + c.accept + "'");
    EXPECT_EQ(ChooseLanguage(c.query, c.cookie, c.accept), c.language);
  }
}

TEST(PageLanguage, CookieValues) {
  EXPECT_EQ(CookieValue("lang=ru", "lang"), "ru");
  EXPECT_EQ(CookieValue("a=1;lang = en ; b=2", "lang"), "en");
  // A cookie with an empty value is present and gives "", unlike a missing one.
  EXPECT_EQ(CookieValue("xlang=ru; lang=", "lang"), "");
  EXPECT_EQ(CookieValue("a=1; b", "lang"), std::nullopt);
  EXPECT_EQ(CookieValue("", "lang"), std::nullopt);
}

}  // namespace
}  // namespace robot
