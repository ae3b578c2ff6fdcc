#include "text/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

// Windows-1251's Cyrillic letters, capital and small, and the bytes next to a-z stay as they are.
TEST(AsciiCase, OnlyLatinSmallLettersBecomeCapitals) {
  const std::string cyrillic = "\xC0\xE0\xFF\xDF";
  EXPECT_EQ(AsciiUpperCase("ra3abc/p " + cyrillic + "`az{@AZ["),
            "RA3ABC/P " + cyrillic + "`AZ{@AZ[");
  std::string reused = "ua9xyz";
  MakeAsciiUpperCase(reused);
  EXPECT_EQ(reused, "UA9XYZ");
}

TEST(AsciiCase, EqualWithoutCaseIsEqualOnceUpperCased) {
  EXPECT_TRUE(EqualWithoutAsciiCase("cp1251", "CP1251"));
  EXPECT_TRUE(EqualWithoutAsciiCase("", ""));
  EXPECT_FALSE(EqualWithoutAsciiCase("cp1251", "CP12510"));
  EXPECT_FALSE(EqualWithoutAsciiCase("\xE0", "\xC0"));  // Cyrillic а and А
  EXPECT_FALSE(EqualWithoutAsciiCase("`", "@"));
}

}  // namespace
}  // namespace text
