#include "contest/folder_names.h"

#include <algorithm>
#include <array>

#include "qsotally/result_folder.h"
#include "text/cp1251.h"

namespace contest {
namespace {

// Windows takes the name before its first full stop, less the blanks that end it, for the
// device it names.
bool IsReservedByWindows(std::string_view name) {
  static constexpr std::array<std::string_view, 22> kReserved = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  std::string_view stem = name.substr(0, name.find('.'));
  while (stem.ends_with(' ')) stem.remove_suffix(1);
  return std::find(kReserved.begin(), kReserved.end(), text::UpperCase(stem)) != kReserved.end();
}

// Windows drops the full stops and blanks that end a name, so "AB." would be the folder AB
// and "." or ".." no folder of its own: they become "-", as characters that cannot be in a
// name do.
void ReplaceFinalFullStopsAndBlanks(std::string& name) {
  for (auto c = name.rbegin(); c != name.rend() && (*c == '.' || *c == ' '); ++c) *c = '-';
}

}  // namespace

FolderNames::FolderNames(const std::vector<std::string>& taken) {
  for (const std::string& name : taken) taken_.insert(text::UpperCase(text::Utf8ToCp1251(name)));
}

std::string FolderNames::Claim(std::string_view callsign) {
  std::string base = qsotally::SafeFileName(callsign);
  ReplaceFinalFullStopsAndBlanks(base);
  if (base.empty() || IsReservedByWindows(base)) base.insert(0, "_");
  std::string name = base;
  for (int repeat = 2; !taken_.insert(text::UpperCase(name)).second; ++repeat) {
    name = base + "~" + std::to_string(repeat);
  }
  return text::Cp1251ToUtf8(name);
}

}  // namespace contest
