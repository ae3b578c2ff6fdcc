#include "qsotally/scoring_run.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/large_buffer.h"
#include "platform/path_text.h"
#include "qsotally/classification.h"
#include "qsotally/coded_pane.h"
#include "qsotally/coded_report.h"
#include "qsotally/column_picker.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/report_line_error.h"
#include "qsotally/tallies.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace qsotally {
namespace {

constexpr std::string_view kEmptyField = "           ";
constexpr std::string_view kDetailFile = "C:\\Ball_OSO.cbr";

// The prompts are shown as the window's texts are held: in Windows-1251.
const std::string& PromptTitle() {
  static const std::string title = text::Utf8ToCp1251("Введение данных для дальнейшей работы.");
  return title;
}
const std::string& ColumnPrompt() {
  static const std::string prompt = text::Utf8ToCp1251(
      "Укажите номер столбца, где находятся полученные рапорта. Несложно, но нужно аккуратно, "
      "последний пробел тоже считается.");
  return prompt;
}
const std::string& CallsignPrompt() {
  static const std::string prompt = text::Utf8ToCp1251("Укажите call(позывной) , ");
  return prompt;
}
const std::string& OwnZonePrompt() {
  static const std::string prompt = text::Utf8ToCp1251("Укажите N условной зоны, ");
  return prompt;
}

void OpenReport(CalculatorState& state, program_shell::OperatorDialogue& dialogue) {
  const std::optional<std::filesystem::path> chosen = dialogue.ChooseFileToOpen();
  if (!chosen) return;  // the run scores whatever the report pane holds
  state.title = platform::PathToUtf8(*chosen);
  state.report.Load(*chosen);
}

void ClearFields(CalculatorState& state) {
  for (std::string* field : {&state.total_points, &state.callsign, &state.zones_worked,
                             &state.clubs_worked, &state.total_score}) {
    field->assign(kEmptyField);
  }
}

// The three prompts; nothing when the operator does not confirm one of them. For a report of
// Cabrillo QSO lines the column prompt offers the suggested column, for the operator to
// confirm or replace.
std::optional<ScoringAnswers> AskAnswers(CalculatorState& state,
                                         program_shell::OperatorDialogue& dialogue) {
  ScoringAnswers answers;
  if (const std::optional<std::int32_t> column = SuggestedColumn(state.report)) {
    answers.column = text::IntToStr(*column);
  }
  if (!dialogue.InputQuery(PromptTitle(), ColumnPrompt(), answers.column)) return std::nullopt;
  if (!dialogue.InputQuery(PromptTitle(), CallsignPrompt(), answers.callsign)) {
    return std::nullopt;
  }
  state.callsign = answers.callsign;
  if (!dialogue.InputQuery(PromptTitle(), OwnZonePrompt(), answers.own_zone)) {
    return std::nullopt;
  }
  return answers;
}

// Deleting an empty line takes the line break after it: the other lines keep theirs. Gives
// whether each line was kept, a bit a line, so that a failing line can be traced back to
// where it stood.
std::vector<bool> RemoveEmptyLines(text::LineDocument& report) {
  std::string kept;
  std::vector<bool> line_kept;
  platform::ReserveLarge(kept, report.TextLength());
  report.ForEachLine([&](std::string_view line, bool line_break_follows) {
    line_kept.push_back(!line.empty());
    if (line.empty()) return;
    kept += line;
    if (line_break_follows) kept += "\r\n";
  });
  report.AdoptText(std::move(kept));
  return line_kept;
}

// The line (from 1) that kept line `kept_line` (from 1) stood at before the removal.
int LineBeforeRemoval(const std::vector<bool>& line_kept, int kept_line) {
  int line = 0;
  for (int seen = 0; seen < kept_line; ++line) seen += line_kept[line] ? 1 : 0;
  return line;
}

std::string ResultFileName(std::string_view callsign, std::string_view ending) {
  std::string name = "C:\\";
  name += callsign;
  name += ending;
  return name;
}

// The report pane of a run: held coded until saved, or, in a run whose panes are shown, shown as
// soon as its lines are scored and saved from there, so that its text is made once rather than
// for each file.
class ReportPane {
 public:
  ReportPane(text::LineDocument& pane, const CodedPane& zones, const CodedPane& clubs)
      : pane_(pane), coded_(pane, zones, clubs) {}

  // The coded report, until the pane is shown.
  CodedReport& Coded() { return coded_; }

  // Puts the report's text in the pane, once.
  void Show() {
    if (shown_) return;
    pane_.AdoptText(coded_.Text());
    shown_ = true;
  }

  void AppendLine(std::string_view line) {
    if (shown_) {
      pane_.AppendLine(line);
    } else {
      coded_.AppendLine(line);
    }
  }

  void Save(const ResultFolder& results, std::string_view name_as_built) const {
    if (shown_) {
      results.Save(pane_, name_as_built);
    } else {
      results.Save(coded_, name_as_built);
    }
  }

 private:
  text::LineDocument& pane_;
  CodedReport coded_;  // its codes are the pane's until it is shown
  bool shown_ = false;
};

// What follows the column extraction: the report annotated, the zone and club panes filled and
// reduced to their first occurrences, the totals shown and the four result files written.
ScoreTotals ScoreAndSave(CalculatorState& state, const ScoringAnswers& answers,
                         std::int32_t own_zone, const ResultFolder& results, ZoneAndClubPanes panes,
                         ReportPane& report, CodedPane& zones, CodedPane& clubs) {
  ScoreTotals totals;
  totals.total_points = ScoreLines(report.Coded(), zones, clubs, own_zone);
  if (panes == ZoneAndClubPanes::kShown) report.Show();
  report.Save(results, kDetailFile);
  state.total_points = text::IntToStr(totals.total_points);

  BlankOutDuplicates(zones);
  totals.zones = CountZones(zones);
  state.zones_worked = text::IntToStr(totals.zones);
  BlankOutDuplicates(clubs);
  totals.clubs = CountClubs(clubs);
  state.clubs_worked = text::IntToStr(totals.clubs);
  totals.total_score = TotalScore(totals.zones, totals.clubs, totals.total_points);
  state.total_score = text::IntToStr(totals.total_score);

  report.AppendLine(SummaryLine(answers.callsign, totals));
  report.Save(results, ResultFileName(answers.callsign, "_itog.cbr  "));
  results.Save(zones, ResultFileName(answers.callsign, "_zone.cbr  "));
  results.Save(clubs, ResultFileName(answers.callsign, "_club.cbr  "));
  return totals;
}

}  // namespace

std::string SummaryLine(std::string_view callsign, const ScoreTotals& totals) {
  std::string line(callsign);
  line += "   ";
  line += text::IntToStr(totals.total_points);
  line += "  ball for QSO   ";
  line += text::IntToStr(totals.zones);
  line += "   zone  ";
  line += text::IntToStr(totals.clubs);
  line += "  club    ";
  line += "      Itog:  ";
  line += text::IntToStr(totals.total_score);
  return line;
}

ScoreTotals ScoreAnswered(CalculatorState& state, const ScoringAnswers& answers,
                          const ResultFolder& results, ZoneAndClubPanes panes) {
  // Both numbers are read before the report pane changes, so a mistyped own zone leaves the
  // report as it was loaded and a second run can score it again.
  const std::int32_t column = text::StrToInt(answers.column);
  const std::int32_t own_zone = text::StrToInt(answers.own_zone);

  // The extraction keeps every line where it was; only the removal moves lines up.
  ExtractColumn(state.report, column);
  const std::vector<bool> line_kept = RemoveEmptyLines(state.report);

  // The report, zone and club panes are held coded until saved, the report pane keeping the
  // codes meanwhile. A failed run shows them as it left them, as a completed one does unless
  // they are wanted only saved.
  CodedPane zones;
  CodedPane clubs;
  ReportPane report(state.report, zones, clubs);
  const auto show_panes = [&] {
    report.Show();
    state.zones.AdoptText(zones.Text());
    state.clubs.AdoptText(clubs.Text());
  };
  try {
    const ScoreTotals totals =
        ScoreAndSave(state, answers, own_zone, results, panes, report, zones, clubs);
    if (panes == ZoneAndClubPanes::kShown) show_panes();
    return totals;
  } catch (const ReportLineError& error) {
    // Only the scoring of the lines stops at a line, which the removal has moved up.
    show_panes();
    throw ReportLineError(error, error.pane_line, LineBeforeRemoval(line_kept, error.pane_line));
  } catch (...) {
    show_panes();
    throw;
  }
}

std::optional<ScoreTotals> RunScoring(CalculatorState& state,
                                      program_shell::OperatorDialogue& dialogue,
                                      const ResultFolder& results) {
  OpenReport(state, dialogue);
  state.report.NormaliseLineBreaks();
  ClearFields(state);
  const std::optional<ScoringAnswers> answers = AskAnswers(state, dialogue);
  if (!answers) return std::nullopt;
  return ScoreAnswered(state, *answers, results);
}

}  // namespace qsotally
