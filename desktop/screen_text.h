#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace desktop {

// Windows-1251 bytes as the screen shows them, one character per byte.
QString ScreenText(std::string_view cp1251);

// What the operator typed, as Windows-1251 bytes. A character the code page cannot hold
// becomes '?', a surrogate pair (one character) a single '?'.
std::string TypedText(QStringView typed);

}  // namespace desktop
