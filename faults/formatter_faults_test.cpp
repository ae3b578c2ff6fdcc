// The formatter's Begin and Save when the file system refuses: the message, the title and the
// pane afterwards, and that the file on disk lost no byte.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logprep/formatter.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "test_support/posix/shell.h"
#include "test_support/scripted_dialogue.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

// The pane's capacity here: small, so that a report past it is small too.
constexpr std::size_t kSmallCapacity = 4096;

namespace fs = std::filesystem;

// The pane and the file start with different texts, so a load or save that went through by mistake
// shows up in the comparison.
const std::string kPane = "pane text, edited\r\n";
const std::string kOld = "the file as it was\r\n";
const std::string kTitle = "before";
constexpr fs::perms kWritable = fs::perms::owner_read | fs::perms::owner_write;

struct FormatterFault {
  const char* name;
  ChildLimits limits;
  // Runs in the test process before the fork, so the limits do not hinder the preparation.
  std::function<fs::path(const ScratchFolder&)> prepare;  // gives the chosen file
  const char* message;                                    // "%s" stands for the chosen file
};

fs::path AFolder(const ScratchFolder& scratch) {
  fs::create_directory(scratch / "folder");
  return scratch / "folder";
}

// What the handler threw, the title, the pane and how many messages the operator saw.
std::vector<std::string> Press(const ChildLimits& limits, const fs::path& chosen,
                               void (*handler)(logprep::FormatterState&,
                                               program_shell::OperatorDialogue&)) {
  // The state and dialogue live in the child and are lost with it, so whatever the test wants to
  // check must come back as text, in the order message, title, pane, message count.
  return InChild(limits, [&]() -> std::vector<std::string> {
    test_support::ScriptedDialogue dialogue;
    // Both kinds of file choice are scripted, so the same helper can drive Begin and Save.
    dialogue.files_to_open = {chosen};
    dialogue.files_to_save = {chosen};
    logprep::FormatterState state(kSmallCapacity);
    state.title = kTitle;
    state.report.SetText(kPane);
    // The handler must finish before the title and pane are read, so its message is kept in a
    // variable first.
    const std::string message = MessageOf([&] { handler(state, dialogue); });
    return {message, state.title, state.report.Text(), std::to_string(dialogue.messages.size())};
  });
}

TEST(FormatterBeginFaults, TitleShowsTheChosenFileThePaneKeepsItsTextNoInstruction) {
  const FormatterFault faults[] = {
      {"missing file",
       {},
       [](const ScratchFolder& s) { return s / "missing.txt"; },
       "Cannot open file %s"},
      {"a directory", {}, AFolder, "Cannot open file %s"},
      {"no permission",
       {.unprivileged = true},
       [](const ScratchFolder& s) { return PlaceFile(s / "report.txt", kOld, kWritable); },
       "Cannot open file %s"},
      {"over the capacity",
       {},
       [](const ScratchFolder& s) {
         // One byte past the pane's capacity: 4097 against 4096.
         WriteBytes(s / "big.txt", std::string(kSmallCapacity + 1, 'a'));
         return s / "big.txt";
       },
       "Text exceeds memo capacity"},
  };
  for (const FormatterFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    const fs::path chosen = fault.prepare(scratch);
    const auto seen = Press(fault.limits, chosen, logprep::Begin);
    // A child that died or threw gives a single text. The assertion prints it and ends the test
    // before the other elements are read.
    ASSERT_EQ(seen.size(), 4u) << seen.front();
    EXPECT_EQ(seen[0], WithPath(fault.message, chosen));
    // The title changes from "before" to the chosen path even though the load fails, so it is
    // expected to be set before or despite the failure.
    EXPECT_EQ(seen[1], chosen.string());
    EXPECT_EQ(seen[2], kPane) << "not loaded and not normalised";
    EXPECT_EQ(seen[3], "0") << "no instruction message";
  }
}

TEST(FormatterSaveFaults, TitleStaysAndTheFileLosesNoByte) {
  // In the last row the limit is 8 bytes while kPane has 19, so the save cannot finish. The old
  // file is longer than the limit too, but it is written before the limit applies.
  const FormatterFault faults[] = {
      {"folder missing",
       {},
       [](const ScratchFolder& s) { return s / "none" / "out.txt"; },
       "Cannot create file %s"},
      {"read-only file",
       {},
       [](const ScratchFolder& s) {
         // This row sets no limits, so the save must be refused even when the tests run as root.
         return PlaceFile(s / "report.txt", kOld, fs::perms::owner_read);
       },
       "Cannot create file %s"},
      {"a directory", {}, AFolder, "Cannot create file %s"},
      {"folder not writable",
       {.unprivileged = true},
       [](const ScratchFolder& s) {
         // User 65534 can read this file, but neither the group nor others may write to it.
         return PlaceFile(s / "report.txt", kOld, kWritable | fs::perms::others_read);
       },
       "Cannot create file %s"},
      {"disk full part way",
       {.file_size_limit = 8},
       [](const ScratchFolder& s) { return PlaceFile(s / "report.txt", kOld, kWritable); },
       "Stream write error"},
  };
  for (const FormatterFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    const fs::path chosen = fault.prepare(scratch);
    // Taken before the save, like the names below. It is false for the missing folder and for the
    // directory, where there are no old bytes to compare.
    const bool was_file = fs::is_regular_file(chosen);
    const auto names = NamesIn(scratch.path());
    const auto seen = Press(fault.limits, chosen, logprep::Save);
    ASSERT_EQ(seen.size(), 4u) << seen.front();
    EXPECT_EQ(seen[0], WithPath(fault.message, chosen));
    // Unlike Begin, a failed Save must leave the title alone; the link test below shows it
    // changing on success.
    EXPECT_EQ(seen[1], kTitle);
    EXPECT_EQ(seen[2], kPane);
    if (was_file) {
      EXPECT_EQ(ReadBytes(chosen), kOld);
    }
    EXPECT_EQ(NamesIn(scratch.path()), names) << "no temporary file is left";
  }
}

TEST(FormatterSaveFaults, SavingThroughALinkWritesItsTargetAndTitlesTheLink) {
  const ScratchFolder scratch;
  const fs::path real = PlaceFile(scratch / "report.txt", kOld, kWritable);
  fs::create_symlink(real, scratch / "link.txt");
  // Empty limits still mean a forked child, but the file it writes is on the shared disk, so the
  // parent can check it afterwards.
  const auto seen = Press({}, scratch / "link.txt", logprep::Save);
  ASSERT_EQ(seen.size(), 4u) << seen.front();
  EXPECT_EQ(seen[0], "");
  // The title is the path the operator chose, not the target the link leads to.
  EXPECT_EQ(seen[1], (scratch / "link.txt").string());
  EXPECT_EQ(ReadBytes(real), kPane);
  // Fails if the save put a new regular file in the link's place instead of following it.
  EXPECT_TRUE(fs::is_symlink(scratch / "link.txt"));
}

}  // namespace
}  // namespace faults
