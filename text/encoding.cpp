/*
 * One table ties each name to its encoding: lookup scans it and the message joins its names in
 * table order, so a new row is both recognised and listed.
 */
#include "text/encoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/ascii_case.h"

namespace text {
namespace {

// The size is written out, so an added row does not compile until the 7 is raised.
constexpr std::array<std::pair<std::string_view, Encoding>, 7> kNamedEncodings = {{
    {"CP1251", Encoding::kCp1251},
    {"CP866", Encoding::kCp866},
    {"KOI8-R", Encoding::kKoi8R},
    {"ISO-8859-5", Encoding::kIso8859_5},
    {"UTF-8", Encoding::kUtf8},
    {"UTF-16LE", Encoding::kUtf16Le},
    {"UTF-16BE", Encoding::kUtf16Be},
}};

}  // namespace

std::optional<Encoding> EncodingNamed(std::string_view name) {
  for (const auto& [known, encoding] : kNamedEncodings) {
    if (EqualWithoutAsciiCase(name, known)) return encoding;
  }
  return std::nullopt;
}

std::string EncodingNames() {
  std::string names;
  for (const auto& [known, encoding] : kNamedEncodings) {
    if (!names.empty()) names += ", ";
    names += known;
  }
  return names;
}

}  // namespace text
