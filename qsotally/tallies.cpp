#include "qsotally/tallies.h"

#include <string>
#include <string_view>

#include "platform/large_buffer.h"
#include "qsotally/distinct_texts.h"
#include "qsotally/exact_arithmetic.h"

namespace qsotally {
namespace {

constexpr std::string_view kRepeatPlaceholder = "           ";  // 11 blanks

bool SortsAfterBlank(std::string_view line, std::size_t position) {
  return position < line.size() && static_cast<unsigned char>(line[position]) > ' ';
}

template <typename Predicate>
std::int64_t CountLines(const text::LineDocument& pane, Predicate counts) {
  std::int64_t count = 0;
  pane.ForEachLine([&](std::string_view line, bool) { count += counts(line) ? 1 : 0; });
  return count;
}

}  // namespace

// Comparing every line with every other gives the same panes as remembering the texts already
// seen: the first line of each text keeps it and every later one holds the placeholder (a
// text that is the placeholder itself looks no different either way).
void BlankOutDuplicates(text::LineDocument& pane) {
  std::string kept;
  platform::ReserveLarge(kept, pane.TextLength() + kRepeatPlaceholder.size() * pane.CountLines());
  DistinctTexts seen;
  pane.ForEachLine([&](std::string_view line, bool line_break_follows) {
    const std::size_t seen_before = seen.size();
    seen.Number(line);
    kept += seen.size() > seen_before ? line : kRepeatPlaceholder;
    if (line_break_follows) kept += "\r\n";
  });
  pane.AdoptText(std::move(kept));
}

std::int64_t CountZones(const text::LineDocument& zones) {
  return CountLines(zones, [](std::string_view zone) { return SortsAfterBlank(zone, 0); });
}

std::int64_t CountClubs(const text::LineDocument& clubs) {
  return CountLines(clubs, [](std::string_view club) {
    return SortsAfterBlank(club, 0) && SortsAfterBlank(club, 1);
  });
}

std::int64_t TotalScore(std::int64_t zones, std::int64_t clubs, std::int64_t total_points) {
  return MultiplyExact(AddExact(zones, clubs), total_points);
}

}  // namespace qsotally
