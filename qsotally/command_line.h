#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/encoding.h"

namespace qsotally {

// What the command-line tools share in reading their arguments.

struct HelpRequest {};
struct VersionRequest {};

// A command line that does not say what to do; what() tells what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line taken apart: the value of each option given (by its name, "--zone") and the
// operands in their order. Texts are as given, UTF-8.
struct ScannedArguments {
  std::map<std::string, std::string, std::less<>> values;
  std::vector<std::string> operands;
};

// `arguments` excludes the program name. --help and --version answer at once, whatever
// follows; "--" ends the options. Each option of `value_options` takes the next argument as
// its value whatever it looks like, so "--zone -5" works. Throws UsageError for an unknown
// option, an option given twice and a value missing.
std::variant<ScannedArguments, HelpRequest, VersionRequest> ScanArguments(
    const std::vector<std::string>& arguments,
    std::initializer_list<std::string_view> value_options);

// The value of an option that must be given, in Windows-1251 as an answer typed at a prompt.
// Throws UsageError "<option> is missing".
std::string RequiredAnswer(const ScannedArguments& scanned, std::string_view option);

// The encoding --encoding names; nothing when it is not given. Throws UsageError for a name
// we do not know.
std::optional<text::Encoding> EncodingOption(const ScannedArguments& scanned);

}  // namespace qsotally
