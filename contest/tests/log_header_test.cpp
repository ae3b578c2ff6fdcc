/*
 * Checks what ReadLogHeader takes from the tags of a log: callsign, category and claimed score.
 * Tags match in any letter case at the start of a line, and a value that is absent comes back as
 * an empty string.
 */
#include "contest/log_header.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

namespace contest {
namespace {

TEST(LogHeader, ReadsTheCallsignInAnyCaseWithOrWithoutABlank) {
  // The value ends at the first blank after it, so "lz1abc/p extra words" gives lz1abc/p. Blanks
  // may precede a tag but other text may not, which rules out X-CALLSIGN and a tag inside a QSO
  // line. The first tag decides even when it is empty.
  const struct {
    const char* name;
    std::string log;
    std::string callsign;
  } cases[] = {
      {"Cabrillo", "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\nQSO: 1 2", "RA3ABC"},
      {"no blank, small letters", "callsign:lz1abc/p extra words", "lz1abc/p"},
      {"tabs and leading blanks", "  \tCallSign:\t\tUA9XX\t", "UA9XX"},
      {"the first tag counts", "CALLSIGN: R1\r\nCALLSIGN: R2", "R1"},
      {"an empty tag counts too", "CALLSIGN:\r\nCALLSIGN: R2", ""},
      {"no tag", "START-OF-LOG: 3.0\r\nX-CALLSIGN: R1\r\nCALL SIGN: R2\r\nQSO: CALLSIGN: R3", ""},
      {"Cyrillic", text::Utf8ToCp1251("CALLSIGN: ПЁС"), text::Utf8ToCp1251("ПЁС")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadLogHeader(c.log).callsign, c.callsign);
  }
}

TEST(LogHeader, ReadsTheCategoryOfCabrillo2OrTheCategoriesOfCabrillo3) {
  // Values of CATEGORY- tags are joined by one blank in file order, empty ones adding nothing, and
  // runs of blanks shrink to one. A plain CATEGORY line replaces them all, even when it comes
  // later.
  const struct {
    const char* name;
    std::string log;
    std::string category;
  } cases[] = {
      {"Cabrillo 2", "CATEGORY: SINGLE-OP   ALL\tLOW \r\nQSO: x", "SINGLE-OP ALL LOW"},
      {"Cabrillo 3 in file order",
       "CATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-BAND: 40M\r\nCATEGORY-MODE:\r\n"
       "category-power: low  power",
       "SINGLE-OP 40M low power"},
      {"Cabrillo 2 wins", "CATEGORY-MODE: CW\r\nCATEGORY: MULTI-OP\r\nCATEGORY: X", "MULTI-OP"},
      {"none", "CATEGORY-: x\r\nCATEGORYX: y\r\nX-CATEGORY-MODE: CW", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadLogHeader(c.log).category, c.category);
  }
}

TEST(LogHeader, KeepsTheDigitsOfTheClaimedScore) {
  // Digits are gathered across commas and blanks, and leading zeros go, so 007 gives 7 while 0
  // stays 0. An empty result means no score was claimed, which differs from a claim of 0. The
  // 30-digit case would overflow a 64-bit integer, so the score is kept as text.
  const struct {
    std::string log;
    std::string claimed;
  } cases[] = {
      {"CLAIMED-SCORE: 1,234", "1234"},
      {"claimed-score:12 345 points", "12345"},
      {"CLAIMED-SCORE: 007", "7"},
      {"CLAIMED-SCORE: 0", "0"},
      {"CLAIMED-SCORE: none", ""},
      {"CLAIMED-SCORE:", ""},
      {"CLAIMED-SCORE: 5\r\nCLAIMED-SCORE: 6", "5"},
      {"CALLSIGN: R1", ""},
      {"CLAIMED-SCORE: 123456789012345678901234567890", "123456789012345678901234567890"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(ReadLogHeader(c.log).claimed_score, c.claimed);
  }
}

}  // namespace
}  // namespace contest
