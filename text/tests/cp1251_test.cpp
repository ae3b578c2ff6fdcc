#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace text {
namespace {

TEST(Cp1251, MapsEveryByteToItsOwnCodePointAndBack) {
  std::set<char16_t> seen;
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const char16_t code_point = Cp1251ToUnicode(b);
    EXPECT_TRUE(seen.insert(code_point).second) << "byte " << byte << " shares its code point";
    EXPECT_EQ(UnicodeToCp1251(code_point), b) << "byte " << byte;
    all_bytes += static_cast<char>(b);
  }
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all_bytes)), all_bytes);
}

TEST(Cp1251, KnowsTheCodePage) {
  const struct {
    unsigned char byte;
    char16_t code_point;
  } cases[] = {
      {'A', u'A'},    {0x98, 0x0098},  // undefined in the code page: stands for itself
      {0xC0, 0x0410}, {0xFF, 0x044F}, {0xA8, 0x0401}, {0xB8, 0x0451},
      {0xB9, 0x2116}, {0x88, 0x20AC}, {0xA0, 0x00A0}, {0x80, 0x0402},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(Cp1251ToUnicode(c.byte), c.code_point);
    EXPECT_EQ(UnicodeToCp1251(c.code_point), c.byte);
  }
  EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2 \xB9 1"), "Привет № 1");
  EXPECT_EQ(Utf8ToCp1251("Привет № 1"), "\xCF\xF0\xE8\xE2\xE5\xF2 \xB9 1");
}

TEST(Cp1251, ReplacesWhatItCannotHoldWithAQuestionMark) {
  const struct {
    const char* utf8;
    const char* cp1251;
  } cases[] = {
      {"中文", "??"},   // outside the code page
      {"é€", "?\x88"},  // é is not in it, the euro sign is
      {"😀x", "?x"},     // four bytes, one character
      {"a\xFF"
       "b",
       "a?b"},  // a byte that starts nothing
      {"a\x80"
       "b",
       "a?b"},  // a stray continuation byte
      {"\xE2\x82"
       "z",
       "?z"},                   // a sequence cut short
      {"x\xD0", "x?"},          // cut short by the end of the text
      {"\xC0\x80", "??"},       // an overlong NUL stays out: C0 starts nothing
      {"\xE0\x80\x8A", "???"},  // and so does an overlong LF
      {"\xED\xA0\x80", "???"},  // an encoded surrogate is no character
      {"\xF0\x9F\x98", "?"},    // one maximal invalid subsequence, one '?'

  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
  }
}

TEST(Cp1251, UpperCasesEveryLetterOfTheCodePageAndNothingElse) {
  const struct {
    std::string small;
    std::string capital;
  } letters[] = {
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
      {"ђѓєѕіїјљњћќўџґ", "ЂЃЄЅІЇЈЉЊЋЌЎЏҐ"},
  };
  std::set<char> small_letters;
  for (const auto& c : letters) {
    EXPECT_EQ(Cp1251ToUtf8(UpperCase(Utf8ToCp1251(c.small))), c.capital);
    EXPECT_EQ(Cp1251ToUtf8(UpperCase(Utf8ToCp1251(c.capital))), c.capital);
    for (const char letter : Utf8ToCp1251(c.small)) small_letters.insert(letter);
  }
  for (int byte = 1; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(UpperCase(one) != one, small_letters.contains(one[0])) << "byte " << byte;
  }
}

}  // namespace
}  // namespace text
