#pragma once

// A whole scoring run by the plain rules, for tests, fuzz targets and the corpus check to hold
// the real run to: a line document of its own (its text kept as the pieces between CR LF
// pairs, an empty last piece being no line), each step of the run done as it is described,
// line operation by line operation, and the classification written out from its table. It
// shares no code with the calculator.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The text of a pane and its line operations, each written out from its rule.
class PlainLineDocument {
 public:
  explicit PlainLineDocument(std::string_view text = {});

  std::string Text() const;
  int LineCount() const;
  // The empty text for an i that is no line.
  std::string Line(int i) const;
  // Nothing happens for an i that is no line.
  void ReplaceLine(int i, std::string_view line);
  void DeleteLine(int i);
  void AppendLine(std::string_view line);

 private:
  std::vector<std::string> pieces_;  // one more than the line breaks
};

// What one press of the open-and-score button is given: the panes' and fields' texts before
// it, the file the open dialog chooses (its bytes; nothing cancels the dialog), and the
// answers at the prompts (nothing cancels that prompt). Texts are Windows-1251.
struct PlainRunInput {
  std::string report = "Memo1\r\n";
  std::string zones = "Memo2\r\n";
  std::string clubs = "Memo3\r\n";
  std::vector<std::string> fields = std::vector<std::string>(5);  // Edit1 to Edit5
  std::optional<std::string> file_bytes = std::nullopt;
  std::vector<std::optional<std::string>> answers = {};
  // Whether a callsign that cannot name a file stops the run, as in the window, or names its
  // files with "-" for each character that cannot be in a name, as in the contest tool.
  bool unsafe_names_made_safe = false;
};

// What the run leaves: the panes, the fields, the files written by the names they have on disk
// (UTF-8), and the message of the error it stopped with (Windows-1251, before the error box's
// full stop).
struct PlainRunResult {
  std::string report;
  std::string zones;
  std::string clubs;
  std::vector<std::string> fields;
  std::optional<std::string> column_preset;  // what the column prompt offered, when it was asked
  std::map<std::string, std::string> files;
  std::optional<std::string> error;
};

PlainRunResult PlainScoringRun(const PlainRunInput& input);

// The name a result file has on disk for its name as built: "C:\" and trailing blanks
// dropped; nothing when the rest is empty, or cannot name a file and is not made safe.
std::optional<std::string> PlainResultFileName(std::string_view name_as_built,
                                               bool unsafe_names_made_safe = false);

// StrToInt by its accepted forms: leading blanks, then a signed decimal within 32 bits, or a
// hexadecimal pattern of at most 32 bits after "$", "x", "X", "0x" or "0X"; nothing else.
std::optional<std::int32_t> StrToIntLiterally(std::string_view text);

}  // namespace test_support
