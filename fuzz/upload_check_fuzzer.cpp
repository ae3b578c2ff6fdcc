// Checks arbitrary uploads as the log robot does and holds what it answers to the upload's
// text as the plain rules load it: bytes are turned away as no text exactly when they hold a 0
// byte outside UTF-16 or a control character no logger writes; an accepted upload has a
// callsign of letters, digits, "/" and "-", as many QSO lines as its text, a score or a
// failure, and each line it calls unchecked is a QSO line of the text, at its number, as the
// log wrote it, the lines rising, and those too short to check are exactly the QSO lines of
// fewer than five words once formatted.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "robot/upload_check.h"
#include "test_support/plain_rules.h"
#include "text/cp1251.h"

namespace {

using fuzz::Require;

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsUtf16ByTheRules(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // UTF-8's mark tells the file before its zeros could.
  return !bytes.starts_with("\xEF\xBB\xBF") &&
         test_support::Utf16LittleEndianByItsZeros(bytes).has_value();
}

// A control character below 32 but tab, a line break and form feed, or Ctrl-Z anywhere but
// among the line breaks that end the text.
bool HoldsAForeignControl(const std::string& text) {
  std::string body = text;
  while (!body.empty() && (body.back() == '\x1A' || IsLineBreak(body.back()))) body.pop_back();
  return std::any_of(body.begin(), body.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 && c != '\t' && !IsLineBreak(c) && c != '\f';
  });
}

std::string WithoutLeadingBlanks(const std::string& line) {
  return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

bool IsQsoLinePlainly(const std::string& line) {
  const std::string start = WithoutLeadingBlanks(line).substr(0, 4);
  return start.size() == 4 && (start[0] == 'Q' || start[0] == 'q') &&
         (start[1] == 'S' || start[1] == 's') && (start[2] == 'O' || start[2] == 'o') &&
         start[3] == ':';
}

// The words the check reads in a QSO line as logged: formatting makes a blank of each tab and
// each run of separators (blank . , ! ?), so the words are the runs between them.
std::size_t WordsOnceFormatted(const std::string& line) {
  const auto separates = [](char c) {
    return IsBlankOrTab(c) || c == '.' || c == ',' || c == '!' || c == '?';
  };
  std::size_t words = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    words += !separates(line[at]) && (at == 0 || separates(line[at - 1]));
  }
  return words;
}

bool IsAcceptedCallsignPlainly(const std::string& callsign) {
  const auto letter_or_digit = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  if (callsign.empty() || callsign.size() > 32 || !letter_or_digit(callsign[0])) return false;
  return std::all_of(callsign.begin(), callsign.end(),
                     [&](char c) { return letter_or_digit(c) || c == '/' || c == '-'; });
}

void CheckReading(const robot::UploadReading& reading, const std::vector<std::string>& lines) {
  Require(IsAcceptedCallsignPlainly(reading.callsign),
          "an accepted callsign is letters, digits, / and -, at most 32");
  const auto qso_lines = std::count_if(lines.begin(), lines.end(), IsQsoLinePlainly);
  Require(reading.qso_lines == qso_lines && qso_lines > 0,
          "the QSO lines kept are the text's QSO lines, at least one");
  Require(reading.score.has_value() != reading.score_failure.has_value(),
          "a log has a score or a failure, never both");
  if (reading.score_failure && reading.score_failure->line) {
    const std::int64_t line = *reading.score_failure->line;
    Require(line >= 1 && std::size_t(line) <= lines.size(), "a failure's line is in the text");
  }
  std::uint32_t previous = 0;
  std::vector<std::uint32_t> short_given;
  for (const robot::UncheckedLine& unchecked : reading.unchecked) {
    Require(unchecked.line_number > previous, "unchecked lines rise");
    previous = unchecked.line_number;
    Require(unchecked.line_number <= lines.size(), "an unchecked line is in the text");
    const std::string& logged = lines[unchecked.line_number - 1];
    Require(IsQsoLinePlainly(logged), "an unchecked line is a QSO line");
    Require(unchecked.line == text::Cp1251ToUtf8(logged), "the line is shown as the log wrote it");
    if (unchecked.reason == robot::UncheckedReason::kFewerThanFiveWords) {
      short_given.push_back(unchecked.line_number);
    }
  }
  std::vector<std::uint32_t> short_expected;
  for (std::uint32_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    if (IsQsoLinePlainly(line) && WordsOnceFormatted(line) < 5) short_expected.push_back(number);
  }
  Require(short_given == short_expected,
          "the short lines are the QSO lines of fewer than five words once formatted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::int32_t own_zone_column = in.ConsumeIntegralInRange<std::int32_t>(-1, 12);
  const std::string bytes = in.ConsumeRemainingBytesAsString();

  const robot::UploadCheck check = robot::CheckUpload(bytes, own_zone_column);
  const std::string text = test_support::LoadedLiterally(bytes);
  const bool no_text = (bytes.find('\0') != std::string::npos && !IsUtf16ByTheRules(bytes)) ||
                       HoldsAForeignControl(text);
  Require((check.refusal == robot::Refusal::kNotText) == no_text,
          "no text exactly for a 0 byte outside UTF-16 or a control character no logger writes");
  if (check.refusal) return 0;
  CheckReading(check.reading, test_support::LiteralLines(text).Pieces());
  return 0;
}
