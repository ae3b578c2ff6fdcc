// Reading reports in the encodings they come in. Every expected text is the exact
// Windows-1251 a load must give.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/plain_rules.h"
#include "test_support/utf16.h"
#include "text/cp1251.h"
#include "text/encoding.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace text {
namespace {

namespace fs = std::filesystem;
using test_support::Utf16Bytes;
using namespace std::string_literals;

// A report file in a scratch folder, written anew for each case.
class ScratchFile {
 public:
  fs::path path() const { return folder_ / "report.txt"; }
  fs::path Holding(std::string_view bytes) const {
    test_support::WriteBytes(path(), bytes);
    return path();
  }

 private:
  test_support::ScratchFolder folder_;
};

std::string Read(const fs::path& file, std::optional<Encoding> encoding = std::nullopt,
                 std::size_t capacity = std::size_t{64} << 20) {
  return ReadNormalisedText(file, platform::PathToUtf8(file), capacity, encoding);
}

const std::string kLe = "\xFF\xFE", kBe = "\xFE\xFF", kUtf8Mark = "\xEF\xBB\xBF";
const std::string kPrivet = "\xCF\xF0\xE8\xE2\xE5\xF2";  // Привет
// Enough ASCII around the Cyrillic for the zeros to tell UTF-16 without a mark.
const std::u16string kQsoLine = u"QSO: 14000 CW 2026-12-15 Привет";
const std::string kQsoLineCp1251 = "QSO: 14000 CW 2026-12-15 " + kPrivet;

TEST(LoadEncoding, ReadsEachEncodingAsItsWindows1251Text) {
  const struct {
    const char* name;
    std::string file;
    std::optional<Encoding> named;
    std::string text;
  } cases[] = {
      {"empty file", "", {}, ""},
      {"ASCII", "QSO: 14000\n", {}, "QSO: 14000\r\n"},
      {"Windows-1251", kPrivet + " 599\n", {}, kPrivet + " 599\r\n"},
      {"byte 0, not UTF-16", "ab\0c"s, {}, "ab"},

      {"UTF-8 with a mark", kUtf8Mark + "Привет 599\n", {}, kPrivet + " 599\r\n"},
      {"UTF-8 without a mark",
       "Клуб №1\r\nПривет",
       {},
       "\xCA\xEB\xF3\xE1 \xB9"
       "1\r\n" +
           kPrivet},
      {"UTF-8 mark alone", kUtf8Mark, {}, ""},
      {"UTF-8 outside the code page", "Zürich 中 😀 «ё»", {}, "Z?rich ? ? \xAB\xB8\xBB"},
      {"UTF-8 with a mark, invalid sequences",
       kUtf8Mark + "a\xE2\x82z\xFF\xC0\x80"
                   "b\xED\xA0\x80\xF0\x90\x80",
       {},
       "a?z???b????"},
      {"UTF-8 U+0000 ends the text", kUtf8Mark + "ab\0Привет"s, {}, "ab"},
      {"valid UTF-8 also past a byte 0", "\xD0\xB8\0\xD0\xB8"s, {}, "\xE8"},
      {"Windows-1251 that begins like UTF-8", "\xD0\xB8\xCF\xF0", {}, "\xD0\xB8\xCF\xF0"},
      {"invalid past a byte 0 makes it Windows-1251", "\xD0\xB8\0\xFF"s, {}, "\xD0\xB8"},
      {"UTF-8 cut short at the end", "\xD0\xB8\xD0", {}, "\xD0\xB8\xD0"},

      {"UTF-16 LE with a mark", kLe + Utf16Bytes(u"Привет\r\n599", true), {}, kPrivet + "\r\n599"},
      {"UTF-16 BE with a mark", kBe + Utf16Bytes(u"Привет\n599", false), {}, kPrivet + "\r\n599"},
      {"UTF-16 LE without a mark", Utf16Bytes(kQsoLine, true), {}, kQsoLineCp1251},
      {"UTF-16 BE without a mark", Utf16Bytes(kQsoLine, false), {}, kQsoLineCp1251},
      {"UTF-16 by three quarters of the pairs",
       Utf16Bytes(u"ABCDEFЖЖ", true),
       {},
       "ABCDEF\xC6\xC6"},
      {"two thirds of the pairs are not enough", Utf16Bytes(u"ABCDЖЖ", true), {}, "A"},
      {"three pairs are not enough", Utf16Bytes(u"ABC", false), {}, ""},
      {"a pair in the other order", Utf16Bytes(u"ABCDEFG", true) + "\0H"s, {}, "A"},
      {"UTF-16 mark alone", kLe, {}, ""},
      {"UTF-16 U+0000 ends the text", kLe + "\0\0"s + "a\0"s, {}, ""},
      {"UTF-16 odd final byte", kLe + "a\0b"s, {}, "a?"},
      {"UTF-16 surrogate pair", kLe + Utf16Bytes(u"😀x", true), {}, "?x"},
      {"UTF-16 unpaired surrogates",
       kBe + "\xD8\x00\x00"
             "a\xDC\x00"s,
       {},
       "?a?"},
      {"UTF-16 outside the code page", kLe + Utf16Bytes(u"中ü№", true), {}, "??\xB9"},

      {"named CP1251 keeps a mark", kUtf8Mark + "x", Encoding::kCp1251, kUtf8Mark + "x"},
      {"named CP1251 keeps UTF-8-like bytes", "\xD0\xB9", Encoding::kCp1251, "\xD0\xB9"},
      {"named CP866", "\x8F\xE0\xA8\xA2\xA5\xE2 \xFC\xB0", Encoding::kCp866, kPrivet + " \xB9?"},
      {"named KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4 \xB3\xA3", Encoding::kKoi8R,
       kPrivet + " \xA8\xB8"},
      {"named ISO-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2 \xF0", Encoding::kIso8859_5,
       kPrivet + " \xB9"},
      {"named UTF-8 drops its mark", kUtf8Mark + "Привет", Encoding::kUtf8, kPrivet},
      {"named UTF-8, all ASCII", "a\xFF", Encoding::kUtf8, "a?"},
      {"named UTF-16LE drops its mark", kLe + Utf16Bytes(u"Привет", true), Encoding::kUtf16Le,
       kPrivet},
      {"named UTF-16BE without a mark", Utf16Bytes(u"Привет", false), Encoding::kUtf16Be, kPrivet},
      {"named UTF-16BE keeps the other mark", kLe + Utf16Bytes(u"a", false), Encoding::kUtf16Be,
       "?a"},
  };
  ScratchFile scratch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(scratch.Holding(c.file), c.named), c.text);
  }
}

TEST(LoadEncoding, CharactersSplitBetweenReadsComeOutWhole) {
  constexpr std::size_t kRead = 1 << 16;
  const std::u16string tail = u"Пё中😀\n";
  const std::string tail_cp1251 = "\xCF\xB8??\r\n";
  ScratchFile scratch;
  for (std::size_t lead = kRead - 8; lead <= kRead; ++lead) {
    SCOPED_TRACE(lead);
    const std::string ascii(lead, 'a');
    const std::string utf8 = ascii + "Пё中😀\n";
    EXPECT_EQ(Read(scratch.Holding(utf8)), ascii + tail_cp1251);
    EXPECT_EQ(Read(scratch.Holding(kUtf8Mark + utf8)), ascii + tail_cp1251);
    const std::u16string wide = std::u16string(lead / 2, u'a') + tail;
    const std::string wide_cp1251 = std::string(lead / 2, 'a') + tail_cp1251;
    EXPECT_EQ(Read(scratch.Holding(kLe + Utf16Bytes(wide, true))), wide_cp1251);
    EXPECT_EQ(Read(scratch.Holding(kBe + Utf16Bytes(wide, false))), wide_cp1251);
    // Windows-1251 whose first pair looks like UTF-8 and whose first invalid byte comes in a
    // later read.
    const std::string cp1251 = "\xD0\xB8" + ascii + kPrivet;
    EXPECT_EQ(Read(scratch.Holding(cp1251)), cp1251);
    // The same with lone line breaks before it looks like UTF-8 and while it does: the
    // reading as UTF-8 is taken back whole, a CR still waiting for its LF included.
    EXPECT_EQ(Read(scratch.Holding("a\r\xD0\xB8\r" + ascii + "\n" + kPrivet)),
              "a\r\n\xD0\xB8\r\n" + ascii + "\r\n" + kPrivet);
  }
}

// ASCII units are taken several at a time: a unit that is not ASCII, whatever byte of it
// shows that and wherever it stands among them, is still read as itself.
TEST(LoadEncoding, UnitsAmongAsciiOnesAreReadAsThemselves) {
  const struct {
    char16_t unit;
    char cp1251;
  } others[] = {{u'Ж', '\xC6'},      {u'\u00E9', '?'},    {u'\u0141', '?'},
                {u'\u00A0', '\xA0'}, {u'\u2116', '\xB9'}, {u'\u0080', '?'}};
  ScratchFile scratch;
  for (const auto& other : others) {
    for (std::size_t at = 0; at < 12; ++at) {
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(other.unit) << " at " << at);
      std::u16string wide(12, u'a');
      wide[at] = other.unit;
      std::string expected(12, 'a');
      expected[at] = other.cp1251;
      EXPECT_EQ(Read(scratch.Holding(kLe + Utf16Bytes(wide, true))), expected);
      EXPECT_EQ(Read(scratch.Holding(kBe + Utf16Bytes(wide, false))), expected);
    }
  }
}

TEST(LoadEncoding, CapacityCountsTheConvertedText) {
  constexpr std::size_t kCapacity = 100;
  const auto cyrillic = [](std::size_t n) {
    std::string utf8;
    for (std::size_t i = 0; i < n; ++i) utf8 += "ж";
    return utf8;
  };
  const struct {
    const char* name;
    std::string file;
    bool fits;
  } cases[] = {
      {"UTF-8, 200 bytes of 100 letters", cyrillic(100), true},
      {"UTF-8, 101 letters", cyrillic(101), false},
      {"UTF-8 with a mark, 100 letters", kUtf8Mark + cyrillic(100), true},
      {"UTF-16, 100 letters", kLe + Utf16Bytes(std::u16string(100, u'ж'), true), true},
      {"UTF-16, 101 letters", kLe + Utf16Bytes(std::u16string(101, u'ж'), true), false},
      {"Windows-1251, 100 bytes", std::string(100, '\xE6'), true},
      {"Windows-1251, 101 bytes", std::string(101, '\xE6'), false},
  };
  ScratchFile scratch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = scratch.Holding(c.file);
    if (c.fits) {
      EXPECT_EQ(Read(file, std::nullopt, kCapacity), std::string(kCapacity, '\xE6'));
    } else {
      EXPECT_THROW(Read(file, std::nullopt, kCapacity), Error);
    }
  }
}

// Windows-1251 text that no rule claims reads exactly as its bytes, as it always has.
TEST(LoadEncoding, Windows1251TextsReadAsTheirBytes) {
  const std::string instruction = Utf8ToCp1251(
      "Теперь внимательно удалите всё, кроме текста, где находятся полученные рапорта. "
      "Привычным методом- выделить текст и нажать кнопку Delete.");
  std::string long_log;
  for (int i = 0; i < 3000; ++i) {
    long_log += Utf8ToCp1251("QSO: 7012 CW 2026-12-15 0815 RA3ABC 599 15КЛУБ ЁЛКА «СЕВЕР» №") +
                std::to_string(i) + "\r\n";
  }
  const std::string texts[] = {
      Utf8ToCp1251("ПРИВЕТ"),
      Utf8ToCp1251("ЁЛКА № 5 «СЕВЕР» І Ї Є"),
      Utf8ToCp1251("ЁЖ"),
      Utf8ToCp1251("ёлка, ієрогліф, їжак"),
      Utf8ToCp1251("CALLSIGN: UA3ABC\r\nCLUB: «ДРУЖБА»\r\n"),
      instruction,
      long_log,
  };
  ScratchFile scratch;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(Read(scratch.Holding(text)), text);
  }
}

// The rare Windows-1251 text that a rule claims is read by that rule; named, it reads as its
// bytes.
TEST(LoadEncoding, Windows1251TextsThatARuleClaims) {
  const struct {
    const char* utf8;
    std::string read;
  } cases[] = {
      {"Р№", "\xE9"},  // a valid UTF-8 pair, й
      {"яюAБ", "?"},   // FF FE, the UTF-16 LE mark, then U+C141
      {"п»ї№", "?"},   // EF BB BF, the UTF-8 mark, then a stray continuation byte
  };
  ScratchFile scratch;
  for (const auto& c : cases) {
    const std::string bytes = Utf8ToCp1251(c.utf8);
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Read(scratch.Holding(bytes)), c.read);
    EXPECT_EQ(test_support::DecodedByARule(bytes), c.read);
    EXPECT_EQ(Read(scratch.Holding(bytes), Encoding::kCp1251), bytes);
  }
}

// Random Windows-1251 Cyrillic: what no rule claims loads as its bytes do today, and what a
// rule claims loads by that rule.
TEST(LoadEncoding, RandomWindows1251TextsFollowTheRules) {
  // Letters, and the signs of the code page that are also UTF-8 continuation bytes; a
  // letter before one of those is a valid UTF-8 pair.
  const std::string letters =
      Utf8ToCp1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
  const std::string signs = Utf8ToCp1251("ЁёІіЇїЄє№«»");
  const std::string ascii = "QSO 599 15ABC\r\n,.";
  std::mt19937 random(20261215);
  const auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  ScratchFile scratch;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 60)(random);
    // Half the texts are made of letter-sign pairs, so that some are valid UTF-8.
    const bool pairs = round % 2 == 0;
    for (int i = 0; i < length; ++i) {
      if (pairs) {
        text += pick(letters);
        text += pick(signs);
      } else {
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        text += pick(kind == 0 ? letters : kind == 1 ? signs : ascii);
      }
    }
    SCOPED_TRACE(testing::PrintToString(text));
    const std::optional<std::string> claimed = test_support::DecodedByARule(text);
    const std::string expected =
        test_support::NormaliseLiterally(test_support::UpToNul(claimed ? *claimed : text));
    ASSERT_EQ(Read(scratch.Holding(text)), expected);
  }
}

TEST(EncodingNames, NamesInAnyCase) {
  const struct {
    const char* name;
    std::optional<Encoding> encoding;
  } cases[] = {
      {"CP1251", Encoding::kCp1251},    {"cp866", Encoding::kCp866},
      {"Koi8-R", Encoding::kKoi8R},     {"iso-8859-5", Encoding::kIso8859_5},
      {"utf-8", Encoding::kUtf8},       {"UTF-16le", Encoding::kUtf16Le},
      {"utf-16BE", Encoding::kUtf16Be}, {"UTF8", std::nullopt},
      {"windows-1251", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodingNamed(c.name), c.encoding);
  }
  EXPECT_EQ(EncodingNames(), "CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE, UTF-16BE");
}

}  // namespace
}  // namespace text
