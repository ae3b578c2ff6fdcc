#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "program_shell/operator_dialogue.h"

namespace test_support {

// Answers the operator's questions from lists given beforehand, in order, and records what was
// asked: the batch tools run the handlers with it, and tests script whole runs. An empty
// optional answers Cancel. A question with no answer left is a fault of the script and throws
// std::logic_error.
class ScriptedDialogue : public program_shell::OperatorDialogue {
 public:
  std::deque<std::optional<std::filesystem::path>> files_to_open;
  std::deque<std::optional<std::filesystem::path>> files_to_save;
  std::deque<std::optional<std::string>> answers;

  std::vector<std::string> prompts;       // the prompts InputQuery was asked with
  std::vector<std::string> captions;      // and their captions
  std::vector<std::string> presets;       // and the text each one's field started with
  std::vector<std::string> save_presets;  // what the save dialog was preset with
  std::vector<std::string> messages;      // what ShowMessage showed

  std::optional<std::filesystem::path> ChooseFileToOpen() override;
  std::optional<std::filesystem::path> ChooseFileToSave(std::string_view preset) override;
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) override;
  void ShowMessage(std::string_view message) override;
};

}  // namespace test_support
