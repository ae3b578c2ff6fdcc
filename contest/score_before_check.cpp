#include "contest/score_before_check.h"

#include <cstdint>

#include "contest/classified_lines.h"
#include "qsotally/exact_arithmetic.h"
#include "qsotally/tallies.h"
#include "text/distinct_texts.h"

namespace contest {
namespace {

// The distinct values of a pane, and how many of them count. After the blank-out a pane holds
// each value once, where it first stood, and placeholders, which never count.
class DistinctValues {
 public:
  explicit DistinctValues(bool (*counts)(std::string_view)) : counts_(counts) {}

  void Add(std::string_view value) {
    const std::size_t distinct = texts_.size();
    texts_.Number(value);
    if (texts_.size() > distinct) counted_ += counts_(value) ? 1 : 0;
  }
  std::int64_t Counted() const { return counted_; }

 private:
  bool (*counts_)(std::string_view);
  text::DistinctTexts texts_;
  std::int64_t counted_ = 0;
};

}  // namespace

qsotally::ScoreTotals ScoreBeforeCheck(std::string_view report,
                                       const qsotally::ScoringAnswers& answers) {
  qsotally::ScoreTotals totals;
  DistinctValues zones(qsotally::CountsAsZone);
  DistinctValues clubs(qsotally::CountsAsClub);
  ClassifyReportLines(
      report, answers, [&](std::size_t, const qsotally::Classification& classification) {
        totals.total_points = qsotally::AddExact(totals.total_points, classification.points);
        zones.Add(classification.zone);
        clubs.Add(classification.club);
      });
  totals.zones = zones.Counted();
  totals.clubs = clubs.Counted();
  totals.total_score = qsotally::TotalScore(totals.zones, totals.clubs, totals.total_points);
  return totals;
}

}  // namespace contest
