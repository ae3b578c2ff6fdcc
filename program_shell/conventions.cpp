/*
 * Shapes two texts that programs show: an error message with its closing full stop, and a title
 * taken from an executable's path. The title is cut out bytewise, then walked one UTF-8 character
 * at a time and lower-cased in place after its first character.
 */
#include "program_shell/conventions.h"

namespace program_shell {

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  // The cast matters where char is signed: the bytes of a non-ASCII letter, 0x80 and up, would
  // compare as negative and get no full stop. A message ending in "!" or ")" stays as it is, since
  // both sort before '.'.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

namespace {

// Counts the byte at i and the continuation bytes (10xxxxxx) after it. The result is at least 1,
// even on malformed text, so a loop stepping by it ends.
std::size_t CharacterLengthAt(std::string_view s, std::size_t i) {
  std::size_t length = 1;
  while (i + length < s.size() && (static_cast<unsigned char>(s[i + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

// Lower-cases the UTF-8 character at i: ASCII letters and the Cyrillic capitals U+0400 to
// U+042F, whose two-byte forms map onto their small letters by byte arithmetic.
void LowerCaseCharacterAt(std::string& s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead >= 'A' && lead <= 'Z') {
    s[i] = static_cast<char>(lead + ('a' - 'A'));
    return;
  }
  if (lead != 0xD0 || i + 1 >= s.size()) return;
  const auto next = static_cast<unsigned char>(s[i + 1]);
  // The small letters run over from lead byte D0 into D1, hence three ranges: Ё, D0 81, becomes D1
  // 91; П, D0 9F, becomes D0 BF; Р, D0 A0, becomes D1 80.
  if (next >= 0x80 && next <= 0x8F) {  // Ѐ..Џ -> ѐ..џ
    s[i] = static_cast<char>(0xD1);
    s[i + 1] = static_cast<char>(next + 0x10);
  } else if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
    s[i + 1] = static_cast<char>(next + 0x20);
  } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
    s[i] = static_cast<char>(0xD1);
    s[i + 1] = static_cast<char>(next - 0x20);
  }
}

}  // namespace

std::string TitleFromExecutablePath(std::string_view executable_path) {
  const std::size_t folder_end = executable_path.rfind('/');
  std::string_view name = folder_end == std::string_view::npos
                              ? executable_path
                              : executable_path.substr(folder_end + 1);
  // Without a full stop, find gives npos and the whole name is kept. "/opt/MyTOOL.v2.exe" gives
  // "MyTOOL", and in the end "Mytool".
  std::string title(name.substr(0, name.find('.')));
  if (title.empty()) return title;
  // Lower-casing never changes a character's length in bytes, so the step measured afterwards
  // still lands on the next character.
  for (std::size_t i = CharacterLengthAt(title, 0); i < title.size();
       i += CharacterLengthAt(title, i)) {
    LowerCaseCharacterAt(title, i);
  }
  return title;
}

}  // namespace program_shell
