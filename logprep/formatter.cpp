#include "logprep/formatter.h"

#include <filesystem>

#include "formatting/report_formatting.h"
#include "platform/path_text.h"
#include "text/cp1251.h"

namespace logprep {

std::string QsoLinesFileFor(std::string_view log) {
  // The log's own text less its extension: its folder keeps the separators it was written
  // with, which on Windows may be either slash.
  const std::size_t extension = platform::PathToUtf8(platform::Utf8ToPath(log).extension()).size();
  return std::string(log.substr(0, log.size() - extension)) + "_qso.txt";
}

void Begin(FormatterState& state, program_shell::OperatorDialogue& dialogue) {
  state.qso_lines_file.reset();
  if (const auto file = dialogue.ChooseFileToOpen()) {
    state.title = platform::PathToUtf8(*file);
    state.report.Load(*file);
  }
  formatting::FormattedReport formatted = formatting::FormatReport(state.report.Text());
  state.report.SetText(formatted.text);
  if (formatted.cabrillo_qso_lines) state.qso_lines_file = QsoLinesFileFor(state.title);
  dialogue.ShowMessage(text::Utf8ToCp1251(kInstructionMessage));
}

void Save(FormatterState& state, program_shell::OperatorDialogue& dialogue) {
  const auto file = dialogue.ChooseFileToSave(state.qso_lines_file.value_or(state.title));
  if (!file) return;
  state.report.Save(*file);
  state.title = platform::PathToUtf8(*file);
}

}  // namespace logprep
