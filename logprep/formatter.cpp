#include "logprep/formatter.h"

#include <filesystem>

#include "logprep/report_formatting.h"
#include "text/cp1251.h"

namespace logprep {

std::string QsoLinesFileFor(std::string_view log) {
  const std::filesystem::path path(log);
  return (path.parent_path() / path.stem()).string() + "_qso.txt";
}

void Begin(FormatterState& state, text::OperatorDialogue& dialogue) {
  state.qso_lines_file.reset();
  if (const auto file = dialogue.ChooseFileToOpen()) {
    state.title = file->string();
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
  state.title = file->string();
}

}  // namespace logprep
