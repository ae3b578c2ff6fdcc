#include "contest/lost_values.h"

#include "contest/classified_lines.h"
#include "qsotally/tallies.h"
#include "text/distinct_texts.h"

namespace contest {
namespace {

// The values that count of one kind, each numbered once whatever the number of lines: whether a
// kept line holds it, and those of the removed lines in the order they first come.
class ValuesOfLines {
 public:
  explicit ValuesOfLines(bool (*counts)(std::string_view)) : counts_(counts) {}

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

LostValues LostWithRemovedLines(std::string_view report, const qsotally::ScoringAnswers& answers,
                                const CheckedLogs& logs, std::uint32_t participant) {
  ValuesOfLines zones(qsotally::CountsAsZone);
  ValuesOfLines clubs(qsotally::CountsAsClub);
  ClassifyReportLines(report, answers,
                      [&](std::size_t line, const qsotally::Classification& classification) {
                        const bool kept = IsKept(logs, {participant, std::uint32_t(line)});
                        zones.Add(classification.zone, kept);
                        clubs.Add(classification.club, kept);
                      });
  return {zones.RemovedOnly(), clubs.RemovedOnly()};
}

}  // namespace contest
