/*
 * Pins down two text conventions by tables of input and expected output: when a message gains a
 * full stop, and how a title is made from a program's path.
 */
#include "program_shell/conventions.h"

#include <gtest/gtest.h>

#include <string>

namespace program_shell {
namespace {

// The full stop is byte 0x2E: a colon (0x3A) sorts after it and gains one, a comma (0x2C) does
// not. Bytes from 0x80 up must compare as unsigned.
TEST(WithFullStop, EndsOnlyMessagesWhoseLastByteSortsAfterTheFullStop) {
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Stream write error", "Stream write error."},
      {"Cannot open file C:\\x.txt", "Cannot open file C:\\x.txt."},
      {"value 7", "value 7."},
      {"ends in colon:", "ends in colon:."},
      {"file \xD0\xAF", "file \xD0\xAF."},  // UTF-8 bytes sort after it too
      {"ends.", "ends."},
      {"ends ", "ends "},
      {"ends,", "ends,"},
      {"ends-", "ends-"},
      {"ends\"", "ends\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // PrintToString quotes the message, so an empty one or a trailing blank shows in the trace.
    SCOPED_TRACE(testing::PrintToString(c.message));
    EXPECT_EQ(WithFullStop(c.message), c.shown);
  }
}

// Full stops in directory names do not count: "./build/logprep/LogPrep.v2.exe" is cut to "LogPrep"
// and becomes "Logprep", while ".hidden" leaves nothing.
TEST(TitleFromExecutablePath, TakesTheFileNameUpToItsFirstFullStopInTitleCase) {
  const struct {
    std::string path;
    std::string title;
  } cases[] = {
      {"/usr/bin/QSOTALLY.EXE", "Qsotally"},
      {"logprep", "logprep"},
      {"/opt/x/qsoTally", "qsotally"},  // the first character is left as it is
      {"./build/logprep/LogPrep.v2.exe", "Logprep"},
      {"/home/me/ПРОГРАММА.exe", "Программа"},
      {"/home/me/ЁЖИК", "Ёжик"},
      {"/home/me/ѓЃЀЅ", "ѓѓѐѕ"},
      {"/bin/.hidden", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TitleFromExecutablePath(c.path), c.title);
  }
}

}  // namespace
}  // namespace program_shell
