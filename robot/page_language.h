#pragma once

#include <optional>
#include <string_view>

#include "messages/catalogue.h"

namespace robot {

// The language a page is asked for by its name, "en" or "ru" (in any case); nothing for any
// other name.
std::optional<messages::Language> LanguageNamed(std::string_view name);

// The value of the cookie `name` in a Cookie header ("a=1; lang=ru"); nothing when it has none.
std::optional<std::string_view> CookieValue(std::string_view cookie_header, std::string_view name);

// Of Russian and English, the one an Accept-Language header weighs most ("ru-RU,ru;q=0.9,
// en;q=0.8"), the earlier on a tie; a language range counts by its first subtag, and a weight
// of 0 refuses it. Nothing when it accepts neither.
std::optional<messages::Language> AcceptedLanguage(std::string_view accept_language);

// The language of a page: the one the query's lang names, else the lang cookie's, else the
// browser's of Russian and English, else English.
messages::Language ChooseLanguage(std::string_view query_lang, std::string_view cookie_header,
                                  std::string_view accept_language);

}  // namespace robot
