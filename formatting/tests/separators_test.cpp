/*
 * Checks the in-place separator rules, first on hand-written tables and then on random texts. The
 * random texts are compared with a literal version of the rules and must also satisfy properties
 * that need no second implementation, such as a repeated pass changing nothing.
 */
#include "formatting/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "test_support/plain_rules.h"

namespace formatting {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

std::string Normalised(std::string text) {
  NormaliseSeparatorsInPlace(text);
  return text;
}

TEST(NormaliseSeparatorsInPlace, RewritesEachLineOfTheTable) {
  // Only the run at the very start of the text vanishes: in the fifth row the leading ! goes and
  // the line break stays. A later line of nothing but separators, as ?! in the sixth, still
  // becomes one blank.
  const Case cases[] = {
      {"alpha  599, 015!\r\n..599 ok?\r\nend", "alpha 599 015 \r\n 599 ok \r\nend "},
      {"...12 May", "12 May "},
      {"  abc,  def!  ", "abc def "},
      {"abc.\r\ndef\r\n", "abc \r\ndef\r\n "},
      {"!\r\nabc", "\r\nabc "},
      {"a\r\n?!\r\nb", "a\r\n \r\nb "},
      {"a\r\n\r\nb", "a\r\n\r\nb "},
      {"abc\r\n.", "abc\r\n "},
      {"a\tb;c-d", "a\tb;c-d "},
      {"abc ", "abc "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Normalised(c.input), c.expected);
  }
}

TEST(NormaliseSeparatorsInPlace, GivesTheEmptyTextForTextsWithoutAWord) {
  for (const char* input : {"", " ", ".", ",", "!", "?", "..", " ,. !?  ?"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(Normalised(input), "");
  }
}

TEST(NormaliseSeparatorsInPlace, KeepsCyrillicAndOtherHighBytes) {
  // "Привет, мир!" in Windows-1251, then the undefined byte 0x98 and a no-break space.
  const std::string input = "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0!\x98\xa0";
  // The bytes above 0x7F are negative where char is signed, so this also covers their lookup in
  // the separator table.
  EXPECT_EQ(Normalised(input), "\xcf\xf0\xe8\xe2\xe5\xf2 \xec\xe8\xf0 \x98\xa0 ");
}

std::string WithoutSeparators(std::string text) {
  std::erase_if(text,
                [](char c) { return std::string_view(" .,!?").find(c) != std::string_view::npos; });
  return text;
}

TEST(NormaliseSeparatorsInPlace, MatchesTheLiteralPassesOnRandomTexts) {
  // Five of the twelve characters are separators and lengths start at 0, so long runs, empty texts
  // and texts without a word all turn up.
  const std::string alphabet = " .,!?\r\n\ta:\xc6\x98";
  // A fixed seed, so that a failing text comes up again on the next run.
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string input;
    for (std::size_t n = length(random); n > 0; --n) input += alphabet[pick(random)];
    SCOPED_TRACE(testing::PrintToString(input));

    const std::string result = Normalised(input);
    const std::optional<std::string> literal = test_support::NormaliseSeparatorsLiterally(input);
    if (literal) {
      ASSERT_EQ(result, *literal);
    } else {
      // Only texts with no byte but separators leave a step without a character.
      ASSERT_EQ(WithoutSeparators(input), "");
      ASSERT_EQ(result, "");
    }
    ASSERT_EQ(Normalised(result), result);
    // With these bytes gone and no double blank left, a separator run can survive only as a single
    // blank.
    ASSERT_EQ(result.find_first_of(".,!?"), std::string::npos);
    ASSERT_EQ(result.find("  "), std::string::npos);
    // The bytes that are not separators must all remain, in their order.
    ASSERT_EQ(WithoutSeparators(result), WithoutSeparators(input));
  }
}

}  // namespace
}  // namespace formatting
