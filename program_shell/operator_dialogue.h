#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace program_shell {

// What a button handler asks of the operator. The desktop layer answers with real modal
// dialogs; tests and the batch tools answer with given answers. Texts are Windows-1251.
class OperatorDialogue {
 public:
  virtual ~OperatorDialogue() = default;

  // The open dialog: the chosen file's full path, or nothing when cancelled. It accepts the
  // name of a file that does not exist and offers the last chosen file again.
  virtual std::optional<std::filesystem::path> ChooseFileToOpen() = 0;
  // The save dialog preset with `preset` (UTF-8): the chosen path, or nothing when cancelled.
  // It asks nothing when the file exists.
  virtual std::optional<std::filesystem::path> ChooseFileToSave(std::string_view preset) = 0;
  // InputQuery: true and the typed text in `value` when confirmed; false, `value` unchanged,
  // when cancelled.
  virtual bool InputQuery(std::string_view caption, std::string_view prompt,
                          std::string& value) = 0;
  // ShowMessage: a modal box that returns when the operator closes it.
  virtual void ShowMessage(std::string_view message) = 0;
};

}  // namespace program_shell
