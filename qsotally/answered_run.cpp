/*
 * Makes a scoring run without an operator by feeding a scripted dialogue the answers that would
 * have been typed.
 */
#include "qsotally/answered_run.h"

#include <cstdint>

#include "qsotally/column_suggestion.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "text/scripted_dialogue.h"

namespace qsotally {

std::string ColumnAnswer(const text::LineDocument& report,
                         const std::optional<std::string>& given) {
  if (given) return *given;
  const std::optional<std::int32_t> suggested = SuggestedColumn(report);
  if (!suggested) throw text::Error("No column of the received exchange can be suggested.");
  // The number goes back to text because the run reads the column as a typed answer.
  return text::IntToStr(*suggested);
}

ScoreTotals RunAnswered(CalculatorState& state, const GivenAnswers& answers,
                        const ResultFolder& results) {
  text::ScriptedDialogue dialogue;
  dialogue.files_to_open.push_back(std::nullopt);
  // Answers are matched to prompts by position, so this order must follow the order in which the
  // run asks.
  dialogue.answers = {answers.column, answers.callsign, answers.own_zone};
  // Every prompt has its answer, so the run either completes or throws.
  return *RunScoring(state, dialogue, results);
}

}  // namespace qsotally
