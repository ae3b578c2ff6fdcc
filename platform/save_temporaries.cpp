#include "platform/save_temporaries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {
namespace {

using Unit = NativeName::value_type;
using NativeView = std::basic_string_view<Unit>;

constexpr std::size_t kLongestName = 255;
// The longest a name can run on after the target's: "." a 10-digit process id "." a 10-digit
// counter (mkostemp's six letters are shorter).
constexpr std::size_t kLongestEnd = 1 + 10 + 1 + 10;

NativeName Native(std::string_view ascii) { return NativeName(ascii.begin(), ascii.end()); }

const NativeName kMark = Native(".~save.");

// How many of the first `most` units of `name` end on a whole character: UTF-8 sequences and
// UTF-16 surrogate pairs stay whole, so that the cut name is still valid text.
template <typename CharUnit>
std::size_t WholeCharactersWithin(std::basic_string_view<CharUnit> name, std::size_t most) {
  if (most >= name.size()) return name.size();
  std::size_t kept = most;
  if constexpr (sizeof(CharUnit) == 1) {
    // A UTF-8 character has at most three bytes after its first.
    const auto continues = [&](std::size_t at) {
      return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
    };
    for (int step = 0; step < 3 && kept > 0 && continues(kept); ++step) --kept;
  } else {
    const auto is_high_surrogate = [&](std::size_t at) {
      const auto unit = static_cast<std::uint32_t>(name[at]);
      return unit >= 0xD800 && unit <= 0xDBFF;
    };
    if (kept > 0 && is_high_surrogate(kept - 1)) --kept;
  }
  return kept;
}

// ".~save." and as much of the target's name as fits, and ".": the one rule by which saves
// name their temporaries and later saves find them.
NativeName TemporaryStem(const std::filesystem::path& folder, const std::filesystem::path& target) {
  const std::filesystem::path file_name = target.filename();
  const NativeView name = file_name.native();
  const std::size_t fixed = kMark.size() + kLongestEnd;
  const std::size_t before_name = folder.native().size() + 1;  // the folder and a separator
  const std::size_t room_in_name = kLongestName - fixed;
  const std::size_t longest_path = kTemporaryNaming.longest_path;
  const std::size_t room_in_path =
      longest_path > before_name + fixed ? longest_path - before_name - fixed : 0;
  const std::size_t kept = WholeCharactersWithin(name, std::min(room_in_name, room_in_path));
  return kMark + NativeName(name.substr(0, kept)) + Unit('.');
}

bool IsDigit(Unit unit) { return unit >= Unit('0') && unit <= Unit('9'); }

bool IsLetterOrDigit(Unit unit) {
  return IsDigit(unit) || (unit >= Unit('A') && unit <= Unit('Z')) ||
         (unit >= Unit('a') && unit <= Unit('z'));
}

// The number `text` writes in decimal as std::to_string would, no leading zero; nothing for any
// other text or a number beyond 32 bits.
std::optional<std::uint32_t> DecimalNumber(NativeView text) {
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == Unit('0'))) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  for (const Unit unit : text) {
    if (!IsDigit(unit)) return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(unit - Unit('0'));
  }
  if (number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(number);
}

bool IsUniquePart(NativeView text) {
  switch (kTemporaryNaming.unique_part) {
    case UniquePart::kSixLettersOrDigits:
      return text.size() == 6 && std::all_of(text.begin(), text.end(), IsLetterOrDigit);
    case UniquePart::kCounter:
      return DecimalNumber(text).has_value();
  }
  return false;
}

// The id of the process that made `name`, when it is the name of a temporary with this stem;
// nothing for a name of any other form.
std::optional<std::uint32_t> MakerOf(NativeView name, NativeView stem) {
  if (name.substr(0, stem.size()) != stem) return std::nullopt;
  name.remove_prefix(stem.size());
  const std::size_t dot = name.find(Unit('.'));
  if (dot == NativeView::npos || !IsUniquePart(name.substr(dot + 1))) return std::nullopt;
  const std::optional<std::uint32_t> process_id = DecimalNumber(name.substr(0, dot));
  // No save is made by a process 0: kill() reads it as the caller's own process group.
  if (!process_id || *process_id == 0) return std::nullopt;
  return process_id;
}

}  // namespace

NativeName TemporaryNameBeforeUniquePart(const std::filesystem::path& folder,
                                         const std::filesystem::path& target,
                                         std::uint32_t process_id) {
  return TemporaryStem(folder, target) + Native(std::to_string(process_id)) + Unit('.');
}

void RemoveTemporariesLeftBehind(FileSystem& file_system, const std::filesystem::path& folder,
                                 const std::filesystem::path& target) {
  std::error_code error;
  const std::vector<std::filesystem::path> names = file_system.ListFolder(folder, error);
  if (error) return;
  const NativeName stem = TemporaryStem(folder, target);
  for (const std::filesystem::path& name : names) {
    const std::optional<std::uint32_t> maker = MakerOf(name.native(), stem);
    if (!maker || !file_system.ProcessHasEnded(*maker)) continue;
    const std::filesystem::path file = folder / name;
    if (file_system.IsPlainFile(file)) file_system.Remove(file);
  }
}

}  // namespace platform
