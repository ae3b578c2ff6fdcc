#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "program_shell/operator_dialogue.h"
#include "qsotally/report_line_error.h"
#include "qsotally/result_folder.h"
#include "text/line_document.h"

namespace qsotally {

// Everything a scoring run reads and writes in the calculator window: its panes (Memo1 to
// Memo3) and fields (Edit1 to Edit5), whose texts are Windows-1251, and its title.
struct CalculatorState {
  // The panes hold at most `capacity` bytes each: LineDocument::kCapacity but in tests.
  explicit CalculatorState(std::size_t capacity = text::LineDocument::kCapacity)
      : report("Memo1\r\n", capacity), zones("Memo2\r\n", capacity), clubs("Memo3\r\n", capacity) {}

  std::string title;  // UTF-8: the window title, which a run sets to the report's path
  text::LineDocument report;
  text::LineDocument zones;
  text::LineDocument clubs;
  std::string total_points;
  std::string callsign;
  std::string zones_worked;
  std::string clubs_worked;
  std::string total_score;
};

struct ScoreTotals {
  std::int64_t total_points = 0;
  std::int64_t zones = 0;
  std::int64_t clubs = 0;
  std::int64_t total_score = 0;
};

// The line a completed run appends to the report pane: callsign, totals and score, with the
// fixed texts between them.
std::string SummaryLine(std::string_view callsign, const ScoreTotals& totals);

// The three answers of a run, as typed (Windows-1251).
struct ScoringAnswers {
  std::string column;
  std::string callsign;
  std::string own_zone;
};

// Whether a completed run leaves the report, zone and club panes in the state, as the window
// shows them, or only in their result files, as the command-line tools want them: a
// million-line run then never holds them as text, and the report pane keeps the report's codes.
enum class ZoneAndClubPanes { kShown, kOnlySaved };

// The scoring half of a run, from the answers on: read the column and own zone, score the
// report the state holds, show the totals and write the four result files into `results`.
// The command-line tools call it with their given answers; a failure throws text::Error and
// leaves the state as the finished steps left it. A failure at a line of the report (a zone
// number that does not convert) is a ReportLineError, whose report_line is the line of the
// report the state held when the call began, and whose pane_line is where that line stands
// in the report pane the failure left.
ScoreTotals ScoreAnswered(CalculatorState& state, const ScoringAnswers& answers,
                          const ResultFolder& results,
                          ZoneAndClubPanes panes = ZoneAndClubPanes::kShown);

// One press of the open-and-score button: open a report (optional), ask the column, the
// callsign and the own zone, score, show the totals and write the four result files into
// `results`. Gives the totals of a completed run, and nothing when a prompt was cancelled,
// which ends the run quietly; a failure throws text::Error (ReportLineError as
// ScoreAnswered's) and leaves the state as the finished steps left it.
std::optional<ScoreTotals> RunScoring(CalculatorState& state,
                                      program_shell::OperatorDialogue& dialogue,
                                      const ResultFolder& results);

}  // namespace qsotally
