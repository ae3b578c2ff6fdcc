/*
 * Checks the sentences that the English and Russian word tables build from numbers, and that
 * PageWordsIn picks the table for a language. Both tables are called with the same arguments, so a
 * change to the parameters of one affects the other.
 */
#include "contest/page_words.h"

#include <gtest/gtest.h>

namespace contest {
namespace {

TEST(PageWords, SignsAClockOffsetThatMovedTheTimes) {
  // Zero has no sign, and other values show plus or minus. English uses the singular for both 1
  // and -1; the Russian abbreviation never changes.
  const struct {
    std::int64_t minutes;
    const char* english;
    const char* russian;
  } cases[] = {
      {0, "0 minutes", "0 мин"},       {60, "+60 minutes", "+60 мин"},
      {-60, "-60 minutes", "-60 мин"}, {1, "+1 minute", "+1 мин"},
      {-1, "-1 minute", "-1 мин"},     {1440, "+1440 minutes", "+1440 мин"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kEnglishPageWords.clock_offset_minutes(c.minutes), c.english);
    EXPECT_EQ(kRussianPageWords.clock_offset_minutes(c.minutes), c.russian);
  }
}

TEST(PageWords, CountsTheCallsThatSentNoLogInEitherLanguage) {
  // The second number is how many calls the page lists. When it equals the total the sentence ends
  // with a full stop; with 25 calls and 20 shown it ends with a colon that leads into the list.
  // Zero calls get a sentence of their own.
  const struct {
    std::int64_t calls;
    std::int64_t shown;
    const char* english;
    const char* russian;
  } cases[] = {
      {0, 0, "Every call that two or more logs worked sent a log.",
       "Все позывные, сработанные двумя и более журналами, прислали журнал."},
      {1, 1, "1 call that two or more logs worked sent no log.",
       "Не прислали журнал позывных, сработанных двумя и более журналами: 1."},
      {25, 20,
       "25 calls that two or more logs worked sent no log; the 20 that the most logs worked:",
       "Не прислали журнал позывных, сработанных двумя и более журналами: 25; ниже 20 из них, "
       "сработанных наибольшим числом журналов:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kEnglishPageWords.missing_logs_count(c.calls, c.shown), c.english);
    EXPECT_EQ(kRussianPageWords.missing_logs_count(c.calls, c.shown), c.russian);
  }
}

TEST(PageWords, TheUsersLanguageChoosesTheWords) {
  EXPECT_EQ(PageWordsIn(messages::Language::kEnglish).language, "en");
  EXPECT_EQ(PageWordsIn(messages::Language::kRussian).language, "ru");
}

}  // namespace
}  // namespace contest
