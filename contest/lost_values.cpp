#include "contest/lost_values.h"

#include <algorithm>
#include <set>

#include "contest/classified_lines.h"
#include "qsotally/tallies.h"

namespace contest {
namespace {

// The values that count of one kind: those of the kept lines, and those of the removed lines
// in the order they first come.
class ValuesOfLines {
 public:
  explicit ValuesOfLines(bool (*counts)(std::string_view)) : counts_(counts) {}

  void Add(const std::string& value, bool kept) {
    if (!counts_(value)) return;
    if (kept) {
      kept_.insert(value);
    } else if (removed_seen_.insert(value).second) {
      removed_.push_back(value);
    }
  }

  std::vector<std::string> RemovedOnly() && {
    std::erase_if(removed_, [&](const std::string& value) { return kept_.contains(value); });
    return std::move(removed_);
  }

 private:
  bool (*counts_)(std::string_view);
  std::set<std::string> kept_;
  std::set<std::string> removed_seen_;
  std::vector<std::string> removed_;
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
  return {std::move(zones).RemovedOnly(), std::move(clubs).RemovedOnly()};
}

}  // namespace contest
