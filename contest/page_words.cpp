/*
 * Chooses the word table for a language and builds a ruling's text from the words of such a table.
 */
#include "contest/page_words.h"

namespace contest {

const PageWords& PageWordsIn(messages::Language language) {
  // Any value but kRussian gets the English words.
  return language == messages::Language::kRussian ? kRussianPageWords : kEnglishPageWords;
}

std::string RulingWithReason(const PageWords& words, RulingKind ruling, std::string_view reason) {
  std::string text(words.rulings[static_cast<std::size_t>(ruling)]);
  if (!reason.empty()) text.append(": ").append(reason);
  return text;
}

}  // namespace contest
