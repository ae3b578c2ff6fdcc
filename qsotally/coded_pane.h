#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "qsotally/narrow_numbers.h"
#include "text/distinct_texts.h"
#include "text/text_file.h"

namespace qsotally {

// The text of a zone or club pane held as a number a line into the pane's distinct texts, as a
// scoring run holds them until they are saved. Each number takes the fewest of one, two or four
// bytes that hold every number so far: a million lines of the zones -9 to 99 cost a megabyte,
// and as much again for every other byte the count of clubs needs. Finding repeats costs no
// text comparison. The text is the lines joined by CR LF, with a CR LF after the last line when
// it has one.
class CodedPane {
 public:
  // Makes room for that many lines up front.
  void Reserve(std::size_t lines);
  // `line_break_follows` is false only for a last line that ends the text without one; such
  // a line that is empty is no line, as in a line document. Gives the number of the line's
  // text, which DistinctText turns back into the text (also for a line that is no line).
  std::uint32_t AppendLine(std::string_view line, bool line_break_follows);

  // Every line equal to an earlier line becomes `placeholder`; first occurrences stay in place.
  // The texts keep their numbers.
  void BlankOutRepeats(std::string_view placeholder);

  // Calls visit(line, line_break_follows) for every line in order.
  template <typename Visit>
  void ForEachLine(Visit visit) const;

  // The text AppendLine gave `number`; valid until the pane next meets a new text.
  std::string_view DistinctText(std::uint32_t number) const { return texts_.Text(number); }
  // How many texts have numbers: those of the lines, the placeholder's once blanked out.
  std::size_t DistinctTextCount() const { return texts_.size(); }

  std::string Text() const;
  // Hands the text to `sink` in chunks of many lines.
  void WriteText(const text::ByteSink& sink) const;

 private:
  text::DistinctTexts texts_;
  NarrowNumbers numbers_;         // the lines' text numbers
  bool last_line_break_ = false;  // whether a CR LF follows the last line
};

template <typename Visit>
void CodedPane::ForEachLine(Visit visit) const {
  numbers_.VisitNumbers([&](const auto& numbers) {
    const std::size_t lines = numbers.size();
    for (std::size_t line = 0; line < lines; ++line) {
      visit(texts_.Text(static_cast<std::uint32_t>(numbers[line])),
            line + 1 < lines || last_line_break_);
    }
  });
}

}  // namespace qsotally
