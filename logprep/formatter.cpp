#include "logprep/formatter.h"

#include <filesystem>

#include "logprep/report_formatting.h"
#include "text/cp1251.h"
#include "text/path_text.h"

namespace logprep {

std::string QsoLinesFileFor(std::string_view log) {
  // The log's own text less its extension: its folder keeps the separators it was written
  // with, which on Windows may be either slash.
  const std::size_t extension = text::PathToUtf8(text::Utf8ToPath(log).extension()).size();
  return std::string(log.substr(0, log.size() - extension)) + "_qso.txt";
}

void Begin(FormatterState& state, text::OperatorDialogue& dialogue) {
  state.qso_lines_file.reset();
  if (const auto file = dialogue.ChooseFileToOpen()) {
    state.title = text::PathToUtf8(*file);
    state.report.Load(*file);
  }
  FormattedReport formatted = FormatReport(state.report.Text());
  state.report.SetText(formatted.text);
  if (formatted.cabrillo_qso_lines) state.qso_lines_file = QsoLinesFileFor(state.title);
  dialogue.ShowMessage(text::Utf8ToCp1251(kInstructionMessage));
}

void Save(FormatterState& state, text::OperatorDialogue& dialogue) {
  const auto file = dialogue.ChooseFileToSave(state.qso_lines_file.value_or(state.title));
  if (!file) return;
  state.report.Save(*file);
  state.title = text::PathToUtf8(*file);
}

}  // namespace logprep
