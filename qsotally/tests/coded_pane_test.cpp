#include "qsotally/coded_pane.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_document.h"

namespace qsotally {
namespace {

// A pane holding the lines of `text`, cut as a pane's document cuts them.
CodedPane PaneOf(const std::string& text) {
  CodedPane pane;
  text::LineDocument(text).ForEachLine([&](std::string_view line, bool line_break_follows) {
    pane.AppendLine(line, line_break_follows);
  });
  return pane;
}

std::string WrittenText(const CodedPane& pane) {
  std::string written;
  pane.WriteText([&](std::string_view chunk) { written += chunk; });
  return written;
}

TEST(CodedPane, GivesBackTheTextItWasGivenLineByLine) {
  const std::string long_text = [] {
    std::string text;
    for (int i = 0; i < 30000; ++i) text += "zone " + std::to_string(i % 500) + "\r\n";
    return text;
  }();
  for (const std::string& text :
       {std::string(), std::string("a"), std::string("a\r\n"), std::string("\r\n"),
        std::string("\r\n\r\n"), std::string("12\r\n\r\n12\r\n \xC0\xC1"),
        std::string("a\rb\nc\r\n"), long_text}) {
    SCOPED_TRACE("text of " + std::to_string(text.size()) + " bytes");
    const CodedPane pane = PaneOf(text);
    EXPECT_EQ(pane.Text(), text);
    EXPECT_EQ(WrittenText(pane), text);
  }
}

// Past 256 distinct texts the numbers no longer fit in a byte a line, past 65,536 not in two;
// the placeholder itself can be the text that needs a wider number.
TEST(CodedPane, BlanksOutRepeatsOnEitherSideOfTheNumbersWidening) {
  const std::string placeholder(11, ' ');
  for (const int distinct : {255, 256, 65535, 65536}) {
    SCOPED_TRACE(std::to_string(distinct) + " distinct lines");
    std::string text;
    std::string reduced;
    std::set<std::string> seen;
    for (int i = 0; i < 3 * distinct; ++i) {
      const std::string line = "C" + std::to_string(i * 7 % distinct);
      text += line + "\r\n";
      reduced += (seen.insert(line).second ? line : placeholder) + "\r\n";
    }
    CodedPane pane = PaneOf(text);
    EXPECT_EQ(pane.Text(), text);
    pane.BlankOutRepeats(placeholder);
    EXPECT_EQ(pane.Text(), reduced);
    EXPECT_EQ(WrittenText(pane), reduced);
  }
}

}  // namespace
}  // namespace qsotally
