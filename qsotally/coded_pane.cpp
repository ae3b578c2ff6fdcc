#include "qsotally/coded_pane.h"

#include "platform/large_buffer.h"

namespace qsotally {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

void AppendLineTo(std::string& text, std::string_view line, bool line_break_follows) {
  text += line;
  if (line_break_follows) text += kLineBreak;
}

}  // namespace

void CodedPane::Reserve(std::size_t lines) { numbers_.Reserve(lines); }

std::uint32_t CodedPane::AppendLine(std::string_view line, bool line_break_follows) {
  const std::uint32_t number = texts_.Number(line);
  // A pane's line emptied at the very end of a text without a final line break leaves the
  // text ending in the line break before it, and an empty last piece is no line: the
  // blank-out and the counts never meet it, and the text keeps that line break.
  if (line.empty() && !line_break_follows) {
    last_line_break_ = true;
    return number;
  }
  numbers_.PushBack(number);
  last_line_break_ = line_break_follows;
  return number;
}

// A line repeats an earlier one exactly when its number was met before, so one mark per
// distinct text finds the repeats. A line that becomes the placeholder marks nothing: a later
// line whose own text is the placeholder looks the same whether it is kept or replaced.
void CodedPane::BlankOutRepeats(std::string_view placeholder) {
  const std::uint32_t placeholder_number = texts_.Number(placeholder);
  numbers_.MakeRoomFor(placeholder_number);
  std::vector<bool> met(texts_.size());
  numbers_.VisitNumbers([&]<typename Number>(std::vector<Number>& numbers) {
    for (Number& number : numbers) {
      if (met[number]) {
        number = static_cast<Number>(placeholder_number);
      } else {
        met[number] = true;
      }
    }
  });
}

std::string CodedPane::Text() const {
  std::size_t length = 0;
  ForEachLine([&](std::string_view line, bool line_break_follows) {
    length += line.size() + (line_break_follows ? kLineBreak.size() : 0);
  });
  std::string text;
  platform::ReserveLarge(text, length);
  ForEachLine([&](std::string_view line, bool line_break_follows) {
    AppendLineTo(text, line, line_break_follows);
  });
  return text;
}

void CodedPane::WriteText(const text::ByteSink& sink) const {
  constexpr std::size_t kChunkSize = std::size_t{1} << 16;
  std::string chunk;
  chunk.reserve(kChunkSize);
  ForEachLine([&](std::string_view line, bool line_break_follows) {
    AppendLineTo(chunk, line, line_break_follows);
    if (chunk.size() >= kChunkSize) {
      sink(chunk);
      chunk.clear();
    }
  });
  sink(chunk);
}

}  // namespace qsotally
