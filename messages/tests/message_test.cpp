#include "messages/message.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace messages {
namespace {

struct Shown {
  const char* name;
  Message message;
  std::string text;
};

void ExpectShownIn(Language language, std::span<const Shown> cases) {
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.message.In(language), c.text);
  }
}

// A few messages of each tool, with arguments as the tools give them.
TEST(Message, ShowsTheEnglishTextWithItsArguments) {
  const Shown cases[] = {
      {"a file error", Message::Of<Id::kCannotOpenFile>("/logs/UA9XX.log"),
       "Cannot open file /logs/UA9XX.log"},
      {"a conversion error", Message::Of<Id::kNotAValidInteger>("1-"),
       "'1-' is not a valid integer value"},
      {"a wrong command line", Message::Of<Id::kNeedsAWholeNumberFromTo>("--jobs", "1", "256"),
       "--jobs needs a whole number from 1 to 256"},
      {"qsotally-batch's column", Message::Of<Id::kColumnSuggested>("11"), "column 11"},
      {"logprep-batch's count", Message::Of<Id::kQsoLinesKept>("4"),
       "kept 4 QSO lines of a Cabrillo log"},
      {"qsotally-contest's last line", Message::Of<Id::kContestDone>("7", "1", "0.05"),
       "logs scored: 7, failed: 1, seconds: 0.05"},
      {"the progress", Message::Of<Id::kProgressRate>("350.0", "0:04"), "350.0 logs/s  0:04 left"},
  };
  ExpectShownIn(Language::kEnglish, cases);
}

TEST(Message, ShowsTheRussianTextWithItsArguments) {
  const Shown cases[] = {
      {"a file error", Message::Of<Id::kCannotOpenFile>("/logs/UA9XX.log"),
       "Не удаётся открыть файл /logs/UA9XX.log"},
      {"a conversion error", Message::Of<Id::kNotAValidInteger>("1-"),
       "«1-» не является целым числом"},
      {"a wrong command line", Message::Of<Id::kNeedsAWholeNumberFromTo>("--jobs", "1", "256"),
       "для --jobs нужно целое число от 1 до 256"},
      {"qsotally-batch's column", Message::Of<Id::kColumnSuggested>("11"), "столбец 11"},
      {"logprep-batch's count", Message::Of<Id::kQsoLinesKept>("4"),
       "из журнала Cabrillo оставлено строк QSO: 4"},
      {"qsotally-contest's last line", Message::Of<Id::kContestDone>("7", "1", "0.05"),
       "журналов подсчитано: 7, с ошибкой: 1, секунд: 0.05"},
      {"the progress", Message::Of<Id::kProgressRate>("350.0", "0:04"),
       "350.0 журн./с  осталось 0:04"},
  };
  ExpectShownIn(Language::kRussian, cases);
}

TEST(Message, TakesArgumentsAsTheyAre) {
  // An argument that looks like a placeholder stays as it is, and so do braces around none.
  EXPECT_EQ(Message::Of<Id::kCannotRemove>("{1}", "{x} {").In(Language::kEnglish),
            "cannot remove {1}: {x} {");
  EXPECT_EQ(Message::Of<Id::kIsMissing>("").In(Language::kRussian), "не задан ");
  EXPECT_EQ(Message::Of<Id::kIntegerOverflow>().In(Language::kRussian),
            "Целочисленное переполнение");
}

TEST(MessageError, IsEnglishForTheWindowsAndKeepsItsMessage) {
  const MessageError error(Message::Of<Id::kCannotCreateFile>("C:\\QQ9XX_itog.cbr  "));
  const MessageError copy = error;

  EXPECT_STREQ(copy.what(), "Cannot create file C:\\QQ9XX_itog.cbr  ");
  EXPECT_EQ(copy.message().id(), Id::kCannotCreateFile);
  EXPECT_EQ(copy.message().In(Language::kRussian), "Не удаётся создать файл C:\\QQ9XX_itog.cbr  ");
}

// The compiler holds every entry to its two texts; this holds the Russian one to be Russian,
// not English text left in its place.
TEST(Catalogue, EveryRussianTextIsInCyrillic) {
  for (const Texts& texts : kCatalogue) {
    SCOPED_TRACE(texts.english);
    // Every Cyrillic letter of U+0400 to U+04FF begins with the byte D0, D1, D2 or D3.
    EXPECT_NE(texts.russian.find_first_of("\xD0\xD1\xD2\xD3"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace messages
