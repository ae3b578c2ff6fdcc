#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qsotally/distinct_texts.h"
#include "text/text_file.h"

namespace qsotally {

// The text of a zone or club pane held as a number a line into the pane's distinct texts, as a
// scoring run holds them until they are saved: a million lines cost a byte a line while the
// pane has at most 256 distinct texts, as a zone pane always has and the club pane of one
// station's log mostly has, and four bytes a line after; finding repeats costs no text
// comparison. The text is the lines joined by CR LF, with a CR LF after the last line when it
// has one.
class CodedPane {
 public:
  // Makes room for that many lines up front.
  void Reserve(std::size_t lines);
  // `line_break_follows` is false only for a last line that ends the text without one.
  void AppendLine(std::string_view line, bool line_break_follows);

  // Every line equal to an earlier line becomes `placeholder`; first occurrences stay in place.
  void BlankOutRepeats(std::string_view placeholder);

  // Calls visit(line, line_break_follows) for every line in order.
  template <typename Visit>
  void ForEachLine(Visit visit) const;

  std::string Text() const;
  // Hands the text to `sink` in chunks of many lines.
  void WriteText(const text::ByteSink& sink) const;

 private:
  // Calls use(numbers) with the lines' text numbers, whichever width they are held in.
  template <typename Use>
  void UseNumbers(Use use) const {
    wide_ ? use(wide_numbers_) : use(narrow_numbers_);
  }
  template <typename Use>
  void UseNumbers(Use use) {
    wide_ ? use(wide_numbers_) : use(narrow_numbers_);
  }
  // Holds the numbers four bytes a line from now on if `number` needs it.
  void Fit(std::uint32_t number);

  DistinctTexts texts_;
  bool wide_ = false;
  std::vector<std::uint8_t> narrow_numbers_;
  std::vector<std::uint32_t> wide_numbers_;
  bool last_line_break_ = false;  // whether a CR LF follows the last line
};

template <typename Visit>
void CodedPane::ForEachLine(Visit visit) const {
  UseNumbers([&](const auto& numbers) {
    const std::size_t lines = numbers.size();
    for (std::size_t line = 0; line < lines; ++line) {
      visit(texts_.Text(numbers[line]), line + 1 < lines || last_line_break_);
    }
  });
}

}  // namespace qsotally
