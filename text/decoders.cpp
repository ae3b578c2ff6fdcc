#include "text/decoders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "text/cp1251.h"
#include "text/utf8.h"

namespace text {
namespace {

// The characters of bytes 0x80 to 0xFF in the Cyrillic code pages of DOS, Unix and ISO;
// below 0x80 each of them is ASCII.
using UpperHalf = std::array<char16_t, 128>;

constexpr UpperHalf kCp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

constexpr UpperHalf kKoi8R = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580,
    0x2584, 0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451,
    0x2553, 0x2554, 0x2555, 0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569,
    0x256A, 0x256B, 0x256C, 0x00A9, 0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441,
    0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413, 0x0425, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

constexpr UpperHalf kIso8859_5 = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0401, 0x0402, 0x0403,
    0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0409, 0x040A, 0x040B, 0x040C, 0x00AD, 0x040E, 0x040F,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x2116, 0x0451, 0x0452, 0x0453, 0x0454, 0x0455, 0x0456, 0x0457,
    0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x00A7, 0x045E, 0x045F,
};

// Windows-1251 bytes are the text already.
class Cp1251Decoder : public Decoder {
 public:
  std::string_view Decode(std::string_view bytes, std::string&) override { return bytes; }
  std::string Finish() override { return {}; }
};

// Another single-byte code page, by a table from its bytes to Windows-1251.
class SingleByteDecoder : public Decoder {
 public:
  explicit SingleByteDecoder(const UpperHalf& upper_half) {
    for (unsigned byte = 0; byte < 0x80; ++byte) to_cp1251_[byte] = static_cast<char>(byte);
    for (unsigned i = 0; i < upper_half.size(); ++i) {
      to_cp1251_[0x80 + i] = static_cast<char>(UnicodeToCp1251(upper_half[i]));
    }
  }
  std::string_view Decode(std::string_view bytes, std::string& scratch) override {
    scratch.resize(bytes.size());
    char* write = scratch.data();
    for (const char byte : bytes) *write++ = to_cp1251_[static_cast<unsigned char>(byte)];
    return scratch;
  }
  std::string Finish() override { return {}; }

 private:
  std::array<char, 256> to_cp1251_{};
};

class Utf8Decoder : public Decoder {
 public:
  std::string_view Decode(std::string_view bytes, std::string& scratch) override {
    scratch.clear();
    converter_.Feed(bytes, scratch);
    return scratch;
  }
  std::string Finish() override {
    std::string open;
    converter_.Finish(open);
    return open;
  }

 private:
  Utf8Converter converter_{Utf8Converter::OnInvalid::kReplace};
};

template <bool kLittleEndian>
class Utf16Decoder : public Decoder {
 public:
  std::string_view Decode(std::string_view bytes, std::string& scratch) override {
    scratch.resize(bytes.size() / 2 + 2);
    char* write = scratch.data();
    std::size_t at = 0;
    // Kept in a local while the loop writes: a store through char* could otherwise change a
    // member, for all the compiler knows, and each unit would read it again.
    bool high_surrogate_waiting = high_surrogate_waiting_;
    if (odd_byte_ && !bytes.empty()) {
      Take(Unit(*odd_byte_, bytes[0]), write, high_surrogate_waiting);
      odd_byte_.reset();
      at = 1;
    }
    while (at + 1 < bytes.size()) {
      if (!high_surrogate_waiting && at + 8 <= bytes.size() && TakeFourAscii(&bytes[at], write)) {
        at += 8;
        continue;
      }
      // The next four one by one: in Cyrillic text they are seldom all ASCII either.
      for (int unit_of_four = 0; unit_of_four < 4 && at + 1 < bytes.size(); ++unit_of_four) {
        const char16_t unit = Unit(bytes[at], bytes[at + 1]);
        if (!high_surrogate_waiting && !IsSurrogate(unit)) {
          *write++ = ByteOf(unit);
        } else {
          Take(unit, write, high_surrogate_waiting);
        }
        at += 2;
      }
    }
    high_surrogate_waiting_ = high_surrogate_waiting;
    if (at < bytes.size()) odd_byte_ = bytes[at];
    scratch.resize(static_cast<std::size_t>(write - scratch.data()));
    return scratch;
  }

  std::string Finish() override {
    std::string open;
    if (high_surrogate_waiting_) open += '?';
    if (odd_byte_) open += '?';
    high_surrogate_waiting_ = false;
    odd_byte_.reset();
    return open;
  }

 private:
  static char16_t Unit(char first, char second) {
    const auto a = static_cast<unsigned char>(first);
    const auto b = static_cast<unsigned char>(second);
    return static_cast<char16_t>(kLittleEndian ? a | (b << 8) : (a << 8) | b);
  }

  static bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

  // Four units at once when all of them are ASCII, as most of a log's are: their low bytes
  // are the text. Read as one word on a little-endian machine, where the low byte of a
  // little-endian unit comes first in the word.
  static bool TakeFourAscii(const char* units, char*& write) {
    if constexpr (std::endian::native != std::endian::little) return false;
    std::uint64_t word;
    std::memcpy(&word, units, sizeof word);
    if constexpr (!kLittleEndian) word >>= 8;  // each unit's low byte where LE has it
    constexpr std::uint64_t kNotAscii = kLittleEndian ? 0xFF80FF80FF80FF80u : 0x0080FF80FF80FF80u;
    if ((word & kNotAscii) != 0) return false;
    if constexpr (!kLittleEndian) {
      if (units[0] != 0) return false;  // the first unit's high byte, shifted out
    }
    word &= 0x00FF00FF00FF00FFu;
    word = (word | (word >> 8)) & 0x0000FFFF0000FFFFu;
    word = (word | (word >> 16)) & 0x00000000FFFFFFFFu;
    const auto four = static_cast<std::uint32_t>(word);
    std::memcpy(write, &four, sizeof four);
    write += 4;
    return true;
  }

  // The byte of a unit that is no surrogate: every unit past the table is '?', as its last
  // entry is.
  static char ByteOf(char16_t unit) {
    return static_cast<char>(
        kCp1251ByteOfCodePoint[std::min<char32_t>(unit, kCp1251CodePointsEnd - 1)]);
  }

  // A surrogate pair stands for a character beyond the code page's reach: one '?', as an
  // unpaired surrogate does.
  static void Take(char16_t unit, char*& write, bool& high_surrogate_waiting) {
    if (!IsSurrogate(unit)) {
      if (high_surrogate_waiting) *write++ = '?';
      high_surrogate_waiting = false;
      *write++ = ByteOf(unit);
    } else if (unit >= 0xDC00) {  // low: ends a pair, or stands alone
      *write++ = '?';
      high_surrogate_waiting = false;
    } else {  // high: a pair begins, and one waiting before it was alone
      if (high_surrogate_waiting) *write++ = '?';
      high_surrogate_waiting = true;
    }
  }

  bool high_surrogate_waiting_ = false;
  std::optional<char> odd_byte_;
};

}  // namespace

std::unique_ptr<Decoder> MakeDecoder(Encoding encoding) {
  switch (encoding) {
    case Encoding::kCp866:
      return std::make_unique<SingleByteDecoder>(kCp866);
    case Encoding::kKoi8R:
      return std::make_unique<SingleByteDecoder>(kKoi8R);
    case Encoding::kIso8859_5:
      return std::make_unique<SingleByteDecoder>(kIso8859_5);
    case Encoding::kUtf8:
      return std::make_unique<Utf8Decoder>();
    case Encoding::kUtf16Le:
      return std::make_unique<Utf16Decoder<true>>();
    case Encoding::kUtf16Be:
      return std::make_unique<Utf16Decoder<false>>();
    case Encoding::kCp1251:
      break;
  }
  return std::make_unique<Cp1251Decoder>();
}

}  // namespace text
