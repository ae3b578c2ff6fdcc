#include "text/utf8.h"

#include "text/cp1251.h"

namespace text {

bool Utf8Converter::Put(const Utf8Sequence& sequence, char*& out) const {
  if (!sequence.Valid() && on_invalid_ == OnInvalid::kStop) return false;
  *out++ = static_cast<char>(sequence.Valid() ? UnicodeToCp1251(sequence.code_point) : '?');
  return true;
}

bool Utf8Converter::Feed(std::string_view bytes, std::string& out) {
  // Never more than a byte of text for a byte of UTF-8, and one for a character that waited.
  const std::size_t start = out.size();
  out.resize(start + bytes.size() + 1);
  char* write = out.data() + start;
  const auto finish = [&](bool fed) {
    out.resize(static_cast<std::size_t>(write - out.data()));
    return fed;
  };
  bool complete = true;
  if (!waiting_.empty()) {
    // A character has at most 4 bytes, so 4 more than waited decide it.
    const std::size_t waited = waiting_.size();
    waiting_.append(bytes.substr(0, 4));
    const Utf8Sequence sequence = NextUtf8Sequence(waiting_, complete);
    if (!complete) return finish(true);  // still open: the whole chunk waits
    waiting_.clear();
    bytes.remove_prefix(sequence.length - waited);
    if (!Put(sequence, write)) return finish(false);
  }
  const char* read = bytes.data();
  const char* const end = read + bytes.size();
  while (read != end) {
    const auto lead = static_cast<unsigned char>(*read);
    if (lead < 0x80) {
      // A long run of ASCII goes eight bytes at a time; a short one, such as the blank
      // between two Cyrillic words, costs no call.
      std::uint64_t word;
      while (end - read >= 8 && EightAreAscii(read, word)) {
        std::memcpy(write, &word, 8);
        read += 8;
        write += 8;
      }
      while (read != end && static_cast<unsigned char>(*read) < 0x80) *write++ = *read++;
      continue;
    }
    // Two bytes is every Cyrillic letter: read them without the general case's steps.
    if (lead >= 0xC2 && lead <= 0xDF && end - read >= 2 &&
        (static_cast<unsigned char>(read[1]) & 0xC0) == 0x80) {
      *write++ = static_cast<char>(
          UnicodeToCp1251(((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(read[1]) & 0x3Fu)));
      read += 2;
      continue;
    }
    const Utf8Sequence sequence = NextUtf8Sequence(std::string_view(read, end), complete);
    if (!complete) {
      waiting_.assign(read, end);
      break;
    }
    if (!Put(sequence, write)) return finish(false);
    read += sequence.length;
  }
  return finish(true);
}

bool Utf8Converter::Finish(std::string& out) {
  if (waiting_.empty()) return true;
  waiting_.clear();
  char one[1];
  char* write = one;
  if (!Put({Utf8Sequence::kInvalid, 0}, write)) return false;
  out.append(one, 1);
  return true;
}

std::string WithValidUtf8(std::string_view bytes) {
  constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
  std::string valid;
  valid.reserve(bytes.size());
  while (!bytes.empty()) {
    bool complete = true;
    const Utf8Sequence sequence = NextUtf8Sequence(bytes, complete);
    valid += sequence.Valid() ? bytes.substr(0, sequence.length) : kReplacementCharacter;
    bytes.remove_prefix(sequence.length);
  }
  return valid;
}

}  // namespace text
