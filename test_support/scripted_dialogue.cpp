/*
 * Plays the user from prepared queues: a question takes the next answer from the front, and
 * presets, captions, prompts and messages are kept for the test to check.
 */
#include "test_support/scripted_dialogue.h"

#include <stdexcept>

namespace test_support {
namespace {

template <typename Answer>
Answer TakeNext(std::deque<Answer>& answers, const char* question) {
  // An empty queue is an unexpected question and throws; a cancelled dialog is instead an empty
  // optional placed in the queue.
  if (answers.empty()) throw std::logic_error(std::string("no scripted answer for ") + question);
  Answer next = std::move(answers.front());
  answers.pop_front();
  return next;
}

}  // namespace

std::optional<std::filesystem::path> ScriptedDialogue::ChooseFileToOpen() {
  return TakeNext(files_to_open, "the open dialog");
}

std::optional<std::filesystem::path> ScriptedDialogue::ChooseFileToSave(std::string_view preset) {
  save_presets.emplace_back(preset);
  return TakeNext(files_to_save, "the save dialog");
}

bool ScriptedDialogue::InputQuery(std::string_view caption, std::string_view prompt,
                                  std::string& value) {
  captions.emplace_back(caption);
  prompts.emplace_back(prompt);
  // Kept before value is overwritten by the answer; on cancel value stays as it was.
  presets.push_back(value);
  const std::optional<std::string> answer = TakeNext(answers, "InputQuery");
  if (!answer) return false;
  value = *answer;
  return true;
}

void ScriptedDialogue::ShowMessage(std::string_view message) { messages.emplace_back(message); }

}  // namespace test_support
