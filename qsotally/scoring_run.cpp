#include "qsotally/scoring_run.h"

#include <optional>
#include <string_view>

#include "qsotally/classification.h"
#include "qsotally/column_picker.h"
#include "qsotally/column_suggestion.h"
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

struct Answers {
  std::string column;
  std::string callsign;
  std::string own_zone;
};

void OpenReport(CalculatorState& state, text::OperatorDialogue& dialogue) {
  const std::optional<std::filesystem::path> chosen = dialogue.ChooseFileToOpen();
  if (!chosen) return;  // the run scores whatever the report pane holds
  state.title = chosen->string();
  state.Memo1.Load(*chosen);
}

void ClearFields(CalculatorState& state) {
  for (std::string* field :
       {&state.Edit1, &state.Edit2, &state.Edit3, &state.Edit4, &state.Edit5}) {
    field->assign(kEmptyField);
  }
}

// The three prompts; nothing when the operator does not confirm one of them. For a report of
// Cabrillo QSO lines the column prompt offers the suggested column, for the operator to
// confirm or replace.
std::optional<Answers> AskAnswers(CalculatorState& state, text::OperatorDialogue& dialogue) {
  Answers answers;
  if (const std::optional<std::int32_t> column = SuggestedColumn(state.Memo1)) {
    answers.column = text::IntToStr(*column);
  }
  if (!dialogue.InputQuery(PromptTitle(), ColumnPrompt(), answers.column)) return std::nullopt;
  if (!dialogue.InputQuery(PromptTitle(), CallsignPrompt(), answers.callsign)) {
    return std::nullopt;
  }
  state.Edit2 = answers.callsign;
  if (!dialogue.InputQuery(PromptTitle(), OwnZonePrompt(), answers.own_zone)) {
    return std::nullopt;
  }
  return answers;
}

// Every line present now is examined once; a deleted line's successor moves up to its index.
void RemoveEmptyLines(text::LineDocument& report) {
  const int count = report.LineCount();
  int d = 0;
  for (int examined = 0; examined < count; ++examined) {
    if (report.LineView(d).empty()) {
      report.DeleteLine(d);
    } else {
      ++d;
    }
  }
}

std::string ResultFileName(std::string_view callsign, std::string_view ending) {
  std::string name = "C:\\";
  name += callsign;
  name += ending;
  return name;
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

void RunScoring(CalculatorState& state, text::OperatorDialogue& dialogue,
                const ResultFolder& results) {
  OpenReport(state, dialogue);
  state.Memo1.NormaliseLineBreaks();
  ClearFields(state);
  const std::optional<Answers> answers = AskAnswers(state, dialogue);
  if (!answers) return;

  // Both numbers are read before the report pane changes, so a mistyped own zone leaves the
  // report as it was loaded and a second run can score it again.
  const std::int32_t column = text::StrToInt(answers->column);
  const std::int32_t own_zone = text::StrToInt(answers->own_zone);

  ExtractColumn(state.Memo1, column);
  RemoveEmptyLines(state.Memo1);
  {
    // Freed before the panes grow: a copy of the codes would weigh on the run's peak memory.
    const std::string codes = state.Memo1.Text();
    state.Memo2.SetText(codes);
    state.Memo3.SetText(codes);
  }

  ScoreTotals totals;
  totals.total_points = ScoreLines(state.Memo1, state.Memo2, state.Memo3, own_zone);
  results.Save(state.Memo1, kDetailFile);
  state.Edit1 = text::IntToStr(totals.total_points);

  BlankOutDuplicates(state.Memo2);
  totals.zones = CountZones(state.Memo2);
  state.Edit3 = text::IntToStr(totals.zones);
  BlankOutDuplicates(state.Memo3);
  totals.clubs = CountClubs(state.Memo3);
  state.Edit4 = text::IntToStr(totals.clubs);
  totals.total_score = TotalScore(totals.zones, totals.clubs, totals.total_points);
  state.Edit5 = text::IntToStr(totals.total_score);

  state.Memo1.AppendLine(SummaryLine(answers->callsign, totals));
  results.Save(state.Memo1, ResultFileName(answers->callsign, "_itog.cbr  "));
  results.Save(state.Memo2, ResultFileName(answers->callsign, "_zone.cbr  "));
  results.Save(state.Memo3, ResultFileName(answers->callsign, "_club.cbr  "));
}

}  // namespace qsotally
