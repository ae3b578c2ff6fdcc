/*
 * Counts a log's QSO lines by band in one pass and lays the counts out as table rows. Each line
 * goes into one group, its band's or the unchecked one, and into the total too, so the rows above
 * the total add up to it. Bands are gathered in the order met and sorted afterwards.
 */
#include "contest/lines_by_band.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

struct LineCounts {
  std::int64_t before = 0;
  std::int64_t after = 0;
};

// A band of the table by its place in it; any other after them all, by its text.
std::pair<std::size_t, std::string_view> OrderOf(std::string_view band) {
  // A band the table lacks gets the largest index, so it sorts after those the table has; between
  // two such bands the text decides.
  return {cross_check::BandTableIndex(band).value_or(std::numeric_limits<std::size_t>::max()),
          band};
}

std::vector<std::string> Row(std::string_view utf8_label, const LineCounts& counts) {
  return {std::string(utf8_label), text::IntToStr(counts.before), text::IntToStr(counts.after)};
}

}  // namespace

ReportTable LinesByBand(const CheckedLogs& logs, std::uint32_t participant,
                        std::span<const QsoReading> lines, const PageWords& words) {
  // A log works a few bands: a short list found by text costs less per line than a map.
  std::vector<std::pair<std::string_view, LineCounts>> bands;
  LineCounts unchecked;
  LineCounts total;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    // Set anew for each line, since an insert into `bands` can move the counts that an earlier
    // pointer led to.
    LineCounts* band = &unchecked;
    if (lines[i].checkable) {
      auto found = std::find_if(bands.begin(), bands.end(), [&](const auto& counted) {
        return counted.first == lines[i].band;
      });
      if (found == bands.end()) found = bands.insert(found, {lines[i].band, {}});
      band = &found->second;
    }
    // `i` serves as the index in `lines` and in the check, so both must hold the same lines in the
    // same order.
    const std::int64_t kept = IsKept(logs, {participant, i}) ? 1 : 0;
    for (LineCounts* counts : {band, &total}) {
      ++counts->before;
      counts->after += kept;
    }
  }
  std::sort(bands.begin(), bands.end(),
            [](const auto& a, const auto& b) { return OrderOf(a.first) < OrderOf(b.first); });
  ReportTable table = {{std::string(words.band), std::string(words.before_the_check),
                        std::string(words.after_the_check)}};
  for (const auto& [band, counts] : bands) table.push_back(Row(text::Cp1251ToUtf8(band), counts));
  if (unchecked.before > 0) {
    // The label is picked by the enum's value, so the words must stand in the order of
    // CheckStatus.
    table.push_back(Row(words.check_statuses[std::size_t(CheckStatus::kUnchecked)], unchecked));
  }
  table.push_back(Row(words.total, total));
  return table;
}

}  // namespace contest
