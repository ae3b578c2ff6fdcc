#include "logprep/formatter.h"

#include "logprep/separators.h"
#include "text/cp1251.h"

namespace logprep {

void Begin(FormatterState& state, text::OperatorDialogue& dialogue) {
  if (const auto file = dialogue.ChooseFileToOpen()) {
    state.title = file->string();
    state.Memo1.Load(*file);
  }
  NormaliseSeparators(state.Memo1);
  dialogue.ShowMessage(text::Utf8ToCp1251(kInstructionMessage));
}

void Save(FormatterState& state, text::OperatorDialogue& dialogue) {
  const auto file = dialogue.ChooseFileToSave(state.title);
  if (!file) return;
  state.Memo1.Save(*file);
  state.title = file->string();
}

}  // namespace logprep
