#include "contest/lines_by_band.h"

#include <limits>
#include <map>
#include <string>
#include <utility>

#include "contest/page_words.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {
namespace {

namespace words = page_words;

struct LineCounts {
  std::int64_t before = 0;
  std::int64_t after = 0;
};

// A band of the table by its place in it; any other after them all, by its text.
using BandOrder = std::pair<std::size_t, std::string>;

BandOrder OrderOf(const std::string& band) {
  return {cross_check::BandTableIndex(band).value_or(std::numeric_limits<std::size_t>::max()),
          band};
}

std::vector<std::string> Row(std::string_view utf8_label, const LineCounts& counts) {
  return {std::string(utf8_label), text::IntToStr(counts.before), text::IntToStr(counts.after)};
}

}  // namespace

ReportTable LinesByBand(const CheckedLogs& logs, std::uint32_t participant,
                        std::span<const QsoReading> lines) {
  std::map<BandOrder, LineCounts> bands;
  LineCounts unchecked;
  LineCounts total;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    LineCounts& band = lines[i].checkable ? bands[OrderOf(lines[i].band)] : unchecked;
    const std::int64_t kept = IsKept(logs, {participant, i}) ? 1 : 0;
    for (LineCounts* counts : {&band, &total}) {
      ++counts->before;
      counts->after += kept;
    }
  }
  ReportTable table = {{std::string(words::kBand), std::string(words::kBeforeTheCheck),
                        std::string(words::kAfterTheCheck)}};
  for (const auto& [order, counts] : bands) {
    table.push_back(Row(text::Cp1251ToUtf8(order.second), counts));
  }
  if (unchecked.before > 0) {
    table.push_back(Row(words::kCheckStatuses[std::size_t(CheckStatus::kUnchecked)], unchecked));
  }
  table.push_back(Row(words::kTotal, total));
  return table;
}

}  // namespace contest
