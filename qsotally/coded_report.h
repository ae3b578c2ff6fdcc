#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qsotally/coded_pane.h"
#include "qsotally/narrow_numbers.h"
#include "text/line_document.h"
#include "text/text_file.h"

namespace qsotally {

// The report pane of a scoring run held coded until saved, as the zone and club panes are: the
// report's codes, which a line document holds, and for each line scored so far its points and
// the numbers of its zone and club values in the zone and club panes, each in the fewest bytes
// a line that hold it. Its text has each scored line as its code, 10 blanks, the points, 6
// blanks, the club value, 4 blanks and the zone value, every later line as its code, and the
// codes' line breaks; it is made as it is written, so a million-line report is never held
// annotated.
class CodedReport {
 public:
  // The codes and the panes must outlive the report. The panes may blank out their repeats
  // meanwhile: their texts keep their numbers.
  CodedReport(const text::LineDocument& codes, const CodedPane& zones, const CodedPane& clubs)
      : codes_(codes), zones_(zones), clubs_(clubs) {}

  const text::LineDocument& Codes() const { return codes_; }

  // Makes room for that many scored lines up front.
  void Reserve(std::size_t lines);
  // Annotates the next code line: its points, and the numbers that the zone and club panes
  // gave its zone and club values.
  void AnnotateLine(std::int64_t points, std::uint32_t zone, std::uint32_t club);
  // Adds a line after the text as LineDocument::AppendLine does: with a line break first unless
  // the text is empty or already ends with one, and up to the line's first byte 0.
  void AppendLine(std::string_view line);

  std::string Text() const;
  // Hands the text to `sink` in chunks of many lines.
  void WriteText(const text::ByteSink& sink) const;

 private:
  const text::LineDocument& codes_;
  const CodedPane& zones_;
  const CodedPane& clubs_;
  NarrowNumbers points_;  // as unsigned, which gives back every value exactly
  NarrowNumbers zone_numbers_;
  NarrowNumbers club_numbers_;
  std::vector<std::string> appended_lines_;
};

}  // namespace qsotally
