#include "contest/score_before_check.h"

#include <cstdint>

#include "contest/classified_lines.h"
#include "qsotally/exact_arithmetic.h"
#include "qsotally/tallies.h"
#include "text/distinct_texts.h"

namespace contest {
namespace {

// The values that count of one kind, each numbered once whatever the number of lines: how many
// there are, whether a kept line holds each, and those of the removed lines in the order they
// first come. Values that do not count, placeholders among them, are passed over.
class CountedValues {
 public:
  explicit CountedValues(bool (*counts)(std::string_view)) : counts_(counts) {}

  void Add(std::string_view value, bool kept) {
    if (!counts_(value)) return;
    const std::uint32_t number = texts_.Number(value);
    if (number == held_.size()) held_.push_back({});
    Held& held = held_[number];
    if (kept) {
      held.by_kept_line = true;
    } else if (!held.by_removed_line) {
      held.by_removed_line = true;
      removed_.push_back(number);
    }
  }

  std::int64_t Distinct() const { return static_cast<std::int64_t>(held_.size()); }

  std::vector<std::string> RemovedOnly() const {
    std::vector<std::string> values;
    for (const std::uint32_t number : removed_) {
      if (!held_[number].by_kept_line) values.emplace_back(texts_.Text(number));
    }
    return values;
  }

 private:
  struct Held {
    bool by_kept_line = false;
    bool by_removed_line = false;
  };

  bool (*counts_)(std::string_view);
  text::DistinctTexts texts_;
  std::vector<Held> held_;  // by number
  std::vector<std::uint32_t> removed_;
};

}  // namespace

WholeReportScore ScoreWholeReport(std::string_view report, const qsotally::ScoringAnswers& answers,
                                  const std::function<bool(std::size_t line)>& is_kept) {
  WholeReportScore score;
  qsotally::ScoreTotals& totals = score.before_check;
  CountedValues zones(qsotally::CountsAsZone);
  CountedValues clubs(qsotally::CountsAsClub);
  ClassifyReportLines(
      report, answers, [&](std::size_t line, const qsotally::Classification& classification) {
        totals.total_points = qsotally::AddExact(totals.total_points, classification.points);
        const bool kept = is_kept(line);
        zones.Add(classification.zone, kept);
        clubs.Add(classification.club, kept);
      });
  totals.zones = zones.Distinct();
  totals.clubs = clubs.Distinct();
  totals.total_score = qsotally::TotalScore(totals.zones, totals.clubs, totals.total_points);
  score.lost = {zones.RemovedOnly(), clubs.RemovedOnly()};
  return score;
}

qsotally::ScoreTotals ScoreBeforeCheck(std::string_view report,
                                       const qsotally::ScoringAnswers& answers) {
  return ScoreWholeReport(report, answers, [](std::size_t) { return true; }).before_check;
}

}  // namespace contest
