/*
 * Checks the conversion between the program's Windows-1251 bytes and the text on screen, in both
 * directions. Bytes must survive the round trip, while typed text may lose characters the code
 * page lacks.
 */
#include "desktop/screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

TEST(ScreenText, EveryByteComesBackFromTheScreenAsItWas) {
  std::string all_bytes;
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
  const QString shown = ScreenText(all_bytes);
  EXPECT_EQ(shown.size(), 256);
  EXPECT_EQ(TypedText(shown), all_bytes);
}

TEST(ScreenText, ShowsWindows1251AsItsCharacters) {
  // Windows-1251 assigns no character to byte 98, so it is shown as U+0098.
  EXPECT_EQ(ScreenText("\xC6\xF3\xEA \xA8\xB8 \x88 \x98 \xB9"),
            QString::fromUtf8("Жук Ёё € \xC2\x98 №"));
}

// The surrogate pair is two QChars but one character, so it gives one question mark, not two.
TEST(TypedText, CharactersTheCodePageCannotHoldBecomeOneQuestionMarkEach) {
  const struct {
    const char* name;
    QString typed;
    std::string bytes;
  } cases[] = {
      {"Cyrillic and the euro sign", QString::fromUtf8("Жук€"), "\xC6\xF3\xEA\x88"},
      {"Chinese", QString::fromUtf8("a中b"), "a?b"},
      {"a surrogate pair",
       QString::fromUtf8("a\xF0\x9F\x98\x80"
                         "b"),
       "a?b"},
      {"a lone surrogate", QString(QChar(0xD83D)) + QStringLiteral("b"), "?b"},
      {"a Latin letter with an accent", QString::fromUtf8("é"), "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TypedText(c.typed), c.bytes);
  }
}

}  // namespace
}  // namespace desktop
