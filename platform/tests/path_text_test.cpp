/*
 * Checks the conversion between paths and UTF-8 text, first alone and then through a document
 * saved and loaded under such names. The first test compares with paths built from UTF-16, which
 * owe nothing to the functions under test. The second follows the names to the disk and into an
 * error message.
 */
#include "platform/path_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support/errors.h"
#include "test_support/files.h"
#include "text/line_document.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A UTF-8 name stands for the same path as the UTF-16 one, whatever the system's code page,
// and the path gives back the same UTF-8.
TEST(PathText, TakesAndGivesUtf8) {
  // The emoji lies beyond the 16-bit range: a surrogate pair in UTF-16, four bytes in UTF-8.
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"report.txt", u"report.txt"},
      {"отчёты/RA3ABC_qso.txt", u"отчёты/RA3ABC_qso.txt"},
      {"中文 Ёё/😀.cbr", u"中文 Ёё/😀.cbr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToPath(c.utf8), fs::path(c.utf16));
    EXPECT_EQ(PathToUtf8(fs::path(c.utf16)), c.utf8);
  }
}

TEST(PathText, ALineDocumentLivesInAFolderNamedInCyrillicAndChinese) {
  const test_support::ScratchFolder scratch;
  const fs::path folder = scratch.path() / Utf8ToPath("отчёты 中文");
  fs::create_directory(folder);

  text::LineDocument("1 QQ1AA 12001\r\n").Save(folder / Utf8ToPath("отчёт.txt"));
  text::LineDocument loaded;
  loaded.Load(folder / Utf8ToPath("отчёт.txt"));

  EXPECT_EQ(loaded.Text(), "1 QQ1AA 12001\r\n");
  EXPECT_EQ(test_support::NamesIn(folder), std::vector<std::string>{"отчёт.txt"});
  // Checked in pieces, since the path of the scratch folder comes in between.
  const std::string message =
      test_support::MessageOf([&] { loaded.Load(folder / Utf8ToPath("нет.txt")); });
  EXPECT_TRUE(message.starts_with("Cannot open file ")) << message;
  EXPECT_NE(message.find("отчёты 中文"), std::string::npos) << message;
  EXPECT_TRUE(message.ends_with("нет.txt")) << message;
}

}  // namespace
}  // namespace platform
