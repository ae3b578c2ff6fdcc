// Reads the header of arbitrary logs and holds the callsign, the category and the claimed
// score to the plain reading of the tag lines. Then names folders after that callsign and
// after arbitrary ones (a log without CALLSIGN: is named after its file), beside names the
// standings folder already holds: no folder name leaves DIR, is one Windows reserves or
// drops characters from, or holds a character that cannot name a file on Linux or Windows,
// and no two are equal without case.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contest/folder_names.h"
#include "contest/log_header.h"
#include "fuzz/require.h"
#include "test_support/file_name_rules.h"
#include "test_support/log_header_model.h"
#include "text/cp1251.h"

namespace {

using fuzz::Require;

void CheckHeader(const std::string& log) {
  const contest::LogHeader header = contest::ReadLogHeader(log);
  const test_support::LogHeaderFields expected = test_support::ReadLogHeaderLiterally(log);
  Require(header.callsign == expected.callsign, "the first word of the first CALLSIGN:");
  Require(header.category == expected.category,
          "the first CATEGORY:, or else every CATEGORY-*: in order, words joined by blanks");
  Require(header.claimed_score == expected.claimed_score,
          "the digits of the first CLAIMED-SCORE: without leading zeros");
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Names already in the standings folder are names of folders: UTF-8 of a Windows-1251 text.
  std::vector<std::string> taken(in.ConsumeIntegralInRange<std::size_t>(0, 3));
  for (std::string& name : taken) name = text::Cp1251ToUtf8(in.ConsumeRandomLengthString(12));
  std::vector<std::string> callsigns(in.ConsumeIntegralInRange<std::size_t>(0, 4));
  for (std::string& callsign : callsigns) callsign = in.ConsumeRandomLengthString(16);
  // The literal reading cuts lines quadratically; a few kilobytes of header say everything.
  std::string log = in.ConsumeRemainingBytesAsString();
  log.resize(std::min<std::size_t>(log.size(), 4096));

  CheckHeader(log);
  callsigns.insert(callsigns.begin(), contest::ReadLogHeader(log).callsign);

  contest::FolderNames names(taken);
  std::set<std::u32string> claimed;
  for (const std::string& name : taken) claimed.insert(test_support::WithoutCase(name));
  for (const std::string& callsign : callsigns) {
    const std::string folder = names.Claim(callsign);
    if (const std::optional<std::string> problem = test_support::FolderNameProblem(folder)) {
      std::fprintf(stderr, "folder '%s': %s\n", folder.c_str(), problem->c_str());
      Require(false, "a folder name can name a folder of its own in DIR");
    }
    Require(claimed.insert(test_support::WithoutCase(folder)).second,
            "no two folders are equal without case");
    const bool plain =
        !callsign.empty() && std::all_of(callsign.begin(), callsign.end(), IsAsciiLetterOrDigit);
    Require(!plain || folder.find(callsign) != std::string::npos,
            "a callsign of letters and digits stands in its folder's name");
  }
  return 0;
}
