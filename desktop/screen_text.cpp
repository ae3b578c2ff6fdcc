/*
 * Converts between Windows-1251 bytes and UTF-16, one unit at a time. Showing keeps the length;
 * typing shortens it by one for each surrogate pair.
 */
#include "desktop/screen_text.h"

#include "text/cp1251.h"

namespace desktop {

QString ScreenText(std::string_view cp1251) {
  // Left uninitialized because the loop writes exactly one character per byte.
  QString shown(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (const char byte : cp1251)
    *out++ = QChar(text::Cp1251ToUnicode(static_cast<unsigned char>(byte)));
  return shown;
}

std::string TypedText(QStringView typed) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(typed.size()));
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar c = typed[i];
    // The bounds check comes before typed[i + 1] is read. A high surrogate at the end, or without
    // its partner, is converted as a single unit below.
    if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
      bytes += '?';
      ++i;
      continue;
    }
    bytes += static_cast<char>(text::UnicodeToCp1251(c.unicode()));
  }
  return bytes;
}

}  // namespace desktop
