#include "qsotally/tallies.h"

#include <string>
#include <string_view>

#include "qsotally/exact_arithmetic.h"

namespace qsotally {
namespace {

constexpr std::string_view kRepeatPlaceholder = "           ";  // 11 blanks

bool SortsAfterBlank(std::string_view line, std::size_t position) {
  return position < line.size() && static_cast<unsigned char>(line[position]) > ' ';
}

template <typename Predicate>
std::int64_t CountLines(const CodedPane& pane, Predicate counts) {
  std::int64_t count = 0;
  pane.ForEachLine([&](std::string_view line, bool) { count += counts(line) ? 1 : 0; });
  return count;
}

}  // namespace

// Comparing every line with every other gives the same panes as remembering the texts already
// seen: the first line of each text keeps it and every later one holds the placeholder (a
// text that is the placeholder itself looks no different either way).
void BlankOutDuplicates(CodedPane& pane) { pane.BlankOutRepeats(kRepeatPlaceholder); }

bool CountsAsZone(std::string_view zone) { return SortsAfterBlank(zone, 0); }

bool CountsAsClub(std::string_view club) {
  return SortsAfterBlank(club, 0) && SortsAfterBlank(club, 1);
}

std::int64_t CountZones(const CodedPane& zones) { return CountLines(zones, CountsAsZone); }

std::int64_t CountClubs(const CodedPane& clubs) { return CountLines(clubs, CountsAsClub); }

std::int64_t TotalScore(std::int64_t zones, std::int64_t clubs, std::int64_t total_points) {
  return MultiplyExact(AddExact(zones, clubs), total_points);
}

}  // namespace qsotally
