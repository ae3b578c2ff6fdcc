/*
 * Carries a handler's questions to modal dialogs that have the window as their parent, and brings
 * the answers back. Prompts and messages are converted between Windows-1251 and screen text on the
 * way.
 */
#include "desktop/window_dialogue.h"

#include <stdexcept>

#include "desktop/file_dialogs.h"
#include "desktop/form.h"
#include "desktop/input_query.h"
#include "desktop/message_boxes.h"
#include "desktop/screen_text.h"

namespace desktop {

WindowDialogue::WindowDialogue(Form& form, OpenDialog* open_dialog, SaveDialog* save_dialog)
    : form_(form), open_dialog_(open_dialog), save_dialog_(save_dialog) {}

std::optional<std::filesystem::path> WindowDialogue::ChooseFileToOpen() {
  if (open_dialog_ == nullptr) throw std::logic_error("this window has no open dialog");
  form_.Refresh();
  return open_dialog_->Execute(&form_);
}

std::optional<std::filesystem::path> WindowDialogue::ChooseFileToSave(std::string_view preset) {
  if (save_dialog_ == nullptr) throw std::logic_error("this window has no save dialog");
  form_.Refresh();
  // The preset is read as UTF-8, unlike the texts below. Its length is passed because a
  // string_view need not end in a zero byte.
  return save_dialog_->Execute(
      &form_, QString::fromUtf8(preset.data(), static_cast<qsizetype>(preset.size())));
}

bool WindowDialogue::InputQuery(std::string_view caption, std::string_view prompt,
                                std::string& value) {
  form_.Refresh();
  // The dialog edits a copy, so cancelling leaves the caller's value untouched.
  QString typed = ScreenText(value);
  // The qualifier is needed, as the plain name would find this member function.
  if (!desktop::InputQuery(&form_, ScreenText(caption), ScreenText(prompt), typed)) return false;
  value = TypedText(typed);
  return true;
}

void WindowDialogue::ShowMessage(std::string_view message) {
  form_.Refresh();
  desktop::ShowMessage(&form_, ScreenText(message));
}

}  // namespace desktop
