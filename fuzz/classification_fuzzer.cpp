// Scores arbitrary report lines and checks what the three panes say about each other: every
// annotated line is its code, the points, the club pane's line and the zone pane's line; the
// points of a zone report are the exact zone distance; the total is the sum of the points.
// The only failure is the zone number's conversion error, which leaves the panes half done and
// names the line it stopped at.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "qsotally/classification.h"
#include "qsotally/report_line_error.h"
#include "test_support/plain_rules.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "text/line_document.h"

namespace {

using fuzz::Require;

const std::string kNoZone(13, ' ');
const std::string kPending(26, ' ');

std::int32_t ConsumeOwnZone(FuzzedDataProvider& in) {
  static constexpr std::int32_t kEdges[] = {INT32_MIN, INT32_MIN + 1, -9, 0, 15, 99, INT32_MAX};
  return in.ConsumeBool() ? in.PickValueInArray(kEdges) : in.ConsumeIntegral<std::int32_t>();
}

// The points written between the code's 10 blanks and the club's 6 blanks.
std::int64_t CheckAnnotation(std::string_view annotated, const std::string& code,
                             std::string_view club, std::string_view zone) {
  const std::string head = code + std::string(10, ' ');
  const std::string tail =
      std::string(6, ' ') + std::string(club) + std::string(4, ' ') + std::string(zone);
  Require(annotated.size() > head.size() + tail.size() && annotated.starts_with(head) &&
              annotated.ends_with(tail),
          "annotated line is code, points, club value and zone value");
  const std::string points(
      annotated.substr(head.size(), annotated.size() - head.size() - tail.size()));
  const std::int64_t value = std::stoll(points);
  Require(text::IntToStr(value) == points, "points written in plain decimal");
  return value;
}

void CheckPoints(std::int64_t points, std::string_view zone, std::int32_t own_zone) {
  if (zone.empty()) {
    Require(points == 0, "no match yet gives 0 points");
  } else if (zone == kNoZone) {
    Require(points == 5, "a signal or club report gives 5 points");
  } else {
    const std::int64_t number = text::StrToInt(zone);
    Require(number >= -9 && number <= 99, "zone number spelt by two characters");
    const std::int64_t distance = number > own_zone ? number - own_zone : own_zone - number;
    Require(points == (distance == 0 ? 1 : distance), "zone report gives the exact distance");
  }
}

// ScoreLines with the zone and club panes as documents, as a failed or completed run shows them.
std::int64_t ScoreIntoDocuments(text::LineDocument& report, text::LineDocument& zones,
                                text::LineDocument& clubs, std::int32_t own_zone) {
  qsotally::CodedPane zone_values;
  qsotally::CodedPane club_values;
  const auto show = [&] {
    zones.AdoptText(zone_values.Text());
    clubs.AdoptText(club_values.Text());
  };
  try {
    const std::int64_t total = qsotally::ScoreLines(report, zone_values, club_values, own_zone);
    show();
    return total;
  } catch (...) {
    show();
    throw;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::int32_t own_zone = ConsumeOwnZone(in);
  text::LineDocument report;
  report.SetNormalisedText(in.ConsumeRemainingBytesAsString());
  const std::string codes = report.Text();
  text::LineDocument zones;
  text::LineDocument clubs;
  const std::vector<std::string> lines = test_support::LiteralLines(codes).Lines();
  const int n = static_cast<int>(lines.size());

  try {
    const std::int64_t total = ScoreIntoDocuments(report, zones, clubs, own_zone);
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
      const std::int64_t points =
          CheckAnnotation(report.LineView(i), lines[i], clubs.LineView(i), zones.LineView(i));
      CheckPoints(points, zones.LineView(i), own_zone);
      sum += points;
    }
    Require(total == sum, "total QSO points is the sum of the points");
    Require(report.LineCount() == n, "report pane keeps its line count");
    // Only an empty value on a last line without a line break can take a line away.
    const int least = codes.ends_with(test_support::kBreak) ? n : n - 1;
    Require(zones.LineCount() >= least && clubs.LineCount() >= least && zones.LineCount() <= n &&
                clubs.LineCount() <= n,
            "zone and club panes keep their line counts");
  } catch (const qsotally::ReportLineError& error) {
    int failed = 0;
    while (failed < n && report.LineView(failed) != lines[failed]) ++failed;
    Require(failed < n, "a failure leaves the failing line as it was");
    Require(error.pane_line == failed + 1 && error.report_line == failed + 1,
            "the failure names the failing line");
    const std::string two = lines[failed].substr(0, 2);
    Require(error.what() == "'" + text::Cp1251ToUtf8(two) + "' is not a valid integer value",
            "the conversion error names the first two characters");
    Require(zones.LineView(failed) == kPending && clubs.LineView(failed) == kPending,
            "the failing line's zone and club entries hold 26 blanks");
    for (int i = failed + 1; i < n; ++i) {
      Require(report.LineView(i) == lines[i] && zones.LineView(i) == lines[i] &&
                  clubs.LineView(i) == lines[i],
              "lines after the failing one are untouched");
    }
  }
  return 0;
}
