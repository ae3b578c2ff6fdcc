#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "program_shell/operator_dialogue.h"
#include "text/line_document.h"

namespace logprep {

// UTF-8; the window starts with it and the title stands for the current file afterwards.
inline constexpr std::string_view kWindowTitle =
    "Редактор для форматирования отчёта теста \"Велимор\",для последующего подсчёта очков";

// UTF-8; one paragraph that the message box wraps.
inline constexpr std::string_view kInstructionMessage =
    "Теперь внимательно удалите всё, кроме текста, где находятся "
    "полученные рапорта. Привычным методом- выделить текст и "
    "нажать кнопку Delete. Пустых строк быть не должно. После "
    "сохраните этот текст, назвав, например: QQ0ZZZ_urez Этот "
    "текст подлежит обработке вторым редактором";

// Everything Begin and Save read and write in the formatter window.
struct FormatterState {
  // The pane holds at most `capacity` bytes: LineDocument::kCapacity but in tests.
  explicit FormatterState(std::size_t capacity = text::LineDocument::kCapacity)
      : report("Memo1\r\n", capacity) {}

  std::string title{kWindowTitle};  // UTF-8: the current file once one is opened or saved
  text::LineDocument report;        // the pane Memo1
  // What Save offers after Begin kept the QSO lines of a Cabrillo log, until the next Begin:
  // a name beside the log, so that the log itself is never offered for overwriting.
  std::optional<std::string> qso_lines_file;
};

// One press of Begin: open a report (the dialog may be cancelled), format the pane's text
// (FormatReport) and show the instruction. The title becomes the chosen path before the load,
// so it stays even when the load fails. A failure throws text::Error and skips the
// formatting and the message.
void Begin(FormatterState& state, program_shell::OperatorDialogue& dialogue);

// One press of Save: the save dialog offers the title (or, after a Cabrillo log, the file
// for its QSO lines); the pane's text is written byte for byte, and only then does the title
// become the saved path. Cancelling changes nothing.
void Save(FormatterState& state, program_shell::OperatorDialogue& dialogue);

// The file beside a log for its QSO lines: its extension replaced by "_qso.txt"
// (LZ1ABC.cbr gives LZ1ABC_qso.txt). Names and results are UTF-8.
std::string QsoLinesFileFor(std::string_view log);

}  // namespace logprep
