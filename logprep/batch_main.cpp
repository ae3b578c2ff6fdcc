// logprep-batch IN OUT: what Begin and Save do with the report IN and the file OUT chosen in
// the dialogs, without a window.
#include <iostream>
#include <string_view>

#include "logprep/formatter.h"
#include "text/conventions.h"
#include "text/errors.h"
#include "text/scripted_dialogue.h"

namespace {

constexpr std::string_view kUsage =
    "usage: logprep-batch IN OUT\n"
    "Loads the raw report IN, turns every run of separators (blank . , ! ?) within a line into\n"
    "one blank, and saves the result as OUT (Windows-1251 bytes, CR LF line breaks).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3) {
    std::cerr << "logprep-batch: expects two files, IN and OUT\n" << kUsage;
    return 2;
  }
  logprep::FormatterState state;
  text::ScriptedDialogue dialogue;
  dialogue.files_to_open.emplace_back(argv[1]);
  dialogue.files_to_save.emplace_back(argv[2]);
  try {
    logprep::Begin(state, dialogue);
    logprep::Save(state, dialogue);
  } catch (const text::Error& error) {
    std::cerr << text::WithFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
