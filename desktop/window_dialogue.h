#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "program_shell/operator_dialogue.h"

namespace desktop {

class Form;
class OpenDialog;
class SaveDialog;

// The operator dialogue of a window, with real modal dialogs. The window is refreshed before
// every dialog, so the operator sees what the handler has done so far.
class WindowDialogue : public program_shell::OperatorDialogue {
 public:
  // A window without a save dialog passes nullptr; asking it for one is a programming fault.
  WindowDialogue(Form& form, OpenDialog* open_dialog, SaveDialog* save_dialog);

  std::optional<std::filesystem::path> ChooseFileToOpen() override;
  std::optional<std::filesystem::path> ChooseFileToSave(std::string_view preset) override;
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) override;
  void ShowMessage(std::string_view message) override;

 private:
  Form& form_;
  OpenDialog* open_dialog_;
  SaveDialog* save_dialog_;
};

}  // namespace desktop
