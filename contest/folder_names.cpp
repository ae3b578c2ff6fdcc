#include "contest/folder_names.h"

#include "qsotally/result_folder.h"
#include "text/cp1251.h"

namespace contest {
namespace {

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
  if (base.empty() || qsotally::IsReservedByWindows(base)) base.insert(0, "_");
  std::string name = base;
  for (int repeat = 2; !taken_.insert(text::UpperCase(name)).second; ++repeat) {
    name = base + "~" + std::to_string(repeat);
  }
  return text::Cp1251ToUtf8(name);
}

}  // namespace contest
