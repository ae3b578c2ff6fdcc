/*
 * Checks that bytes which are not valid UTF-8 come out as U+FFFD while valid text passes
 * unchanged.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

// E2 82 begins a valid character, so the cut pair gives one U+FFFD; A0 cannot follow ED, so ED A0
// 80 gives three.
TEST(WithValidUtf8, KeepsUtf8AndReplacesEachMaximalInvalidSubsequence) {
  const struct {
    const char* name;
    std::string bytes;
    std::string valid;
  } cases[] = {
      {"ASCII and Cyrillic", "RA3ABC \xD0\x9A\xD0\x9B\xD0\xA3\xD0\x91", "RA3ABC КЛУБ"},
      {"a Windows-1251 byte", "RA3\xCA", "RA3\uFFFD"},
      {"a cut character at the end", "a\xD0", "a\uFFFD"},
      {"a cut three-byte character then ASCII", "\xE2\x82z", "\uFFFDz"},
      {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"an encoded surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithValidUtf8(c.bytes), c.valid);
  }
}

}  // namespace
}  // namespace text
