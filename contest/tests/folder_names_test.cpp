/*
 * Checks how FolderNames turns a Windows-1251 callsign into a folder name that is usable and not
 * yet taken. The object remembers what it has given out, and the names passed to its constructor
 * count as taken from the start, so the result of a Claim depends on the claims before it.
 */
#include "contest/folder_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1251.h"

namespace contest {
namespace {

TEST(FolderNames, NamesAFolderByTheSafeFormOfTheCallsign) {
  const struct {
    std::string callsign;  // UTF-8 here, Windows-1251 when claimed
    std::string folder;
  } cases[] = {
      {"RA3ABC", "RA3ABC"},
      {"LZ1ABC/P", "LZ1ABC-P"},
      {"../../etc", "..-..-etc"},
      {"a\\b:c*d?e\"f<g>h|i\x01j", "a-b-c-d-e-f-g-h-i-j"},
      {"ПЁС", "ПЁС"},
      {"CON", "_CON"},
      {"nul", "_nul"},
      {"Com7", "_Com7"},
      {"LPT1.log", "_LPT1.log"},
      {"aux .log", "_aux .log"},
      {"COM10", "COM10"},
      {"CONSOLE", "CONSOLE"},
      {".", "-"},
      {"..", "--"},
      {"...", "---"},
      {"RA3ABC. ", "RA3ABC--"},
      {"", "_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.callsign);
    // A new object for each case, so that no earlier claim can add a number.
    FolderNames names({});
    EXPECT_EQ(names.Claim(text::Utf8ToCp1251(c.callsign)), c.folder);
  }
}

TEST(FolderNames, ALaterEqualNameWithoutCaseGetsTheNextNumber) {
  FolderNames names({"notes", "standings.csv"});
  std::vector<std::string> folders;
  // Names are compared after the unsafe characters are replaced, so LZ1ABC/P takes the name that
  // LZ1ABC-P then asks for. Ra3Abc finds both the plain name and ~2 in use and gets ~3, while a
  // callsign that itself ends in ~2 gets a second suffix.
  for (const char* callsign : {"RA3ABC", "ra3abc", "RA3ABC~2", "Ra3Abc", "NOTES", "STANDINGS.CSV",
                               "пёс", "ПЁС", "LZ1ABC/P", "LZ1ABC-P"}) {
    folders.push_back(names.Claim(text::Utf8ToCp1251(callsign)));
  }
  EXPECT_EQ(folders, (std::vector<std::string>{"RA3ABC", "ra3abc~2", "RA3ABC~2~2", "Ra3Abc~3",
                                               "NOTES~2", "STANDINGS.CSV~2", "пёс", "ПЁС~2",
                                               "LZ1ABC-P", "LZ1ABC-P~2"}));
}

}  // namespace
}  // namespace contest
