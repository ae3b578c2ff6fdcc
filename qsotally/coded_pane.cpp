#include "qsotally/coded_pane.h"

#include <limits>
#include <utility>

#include "platform/large_buffer.h"

namespace qsotally {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

void AppendLineTo(std::string& text, std::string_view line, bool line_break_follows) {
  text += line;
  if (line_break_follows) text += kLineBreak;
}

template <typename Number>
bool Holds(std::uint32_t number) {
  return number <= std::numeric_limits<Number>::max();
}

}  // namespace

void CodedPane::Reserve(std::size_t lines) {
  std::visit([lines](auto& numbers) { numbers.reserve(lines); }, numbers_);
}

void CodedPane::AppendLine(std::string_view line, bool line_break_follows) {
  // A pane's line emptied at the very end of a text without a final line break leaves the
  // text ending in the line break before it, and an empty last piece is no line: the
  // blank-out and the counts never meet it, and the text keeps that line break.
  if (line.empty() && !line_break_follows) {
    last_line_break_ = true;
    return;
  }
  const std::uint32_t number = texts_.Number(line);
  Fit(number);
  std::visit([number]<typename Number>(
                 std::vector<Number>& numbers) { numbers.push_back(static_cast<Number>(number)); },
             numbers_);
  last_line_break_ = line_break_follows;
}

void CodedPane::Fit(std::uint32_t number) {
  if (Holds<std::uint8_t>(number) || std::holds_alternative<std::vector<std::uint32_t>>(numbers_)) {
    return;
  }
  if (!Holds<std::uint16_t>(number)) {
    Widen<std::uint32_t>();
  } else if (std::holds_alternative<std::vector<std::uint8_t>>(numbers_)) {
    Widen<std::uint16_t>();
  }
}

// Room for as many lines as before.
template <typename Wider>
void CodedPane::Widen() {
  std::vector<Wider> wider;
  std::visit(
      [&](const auto& numbers) {
        wider.reserve(numbers.capacity());
        wider.assign(numbers.begin(), numbers.end());
      },
      numbers_);
  numbers_ = std::move(wider);
}

// A line repeats an earlier one exactly when its number was met before, so one mark per
// distinct text finds the repeats. A line that becomes the placeholder marks nothing: a later
// line whose own text is the placeholder looks the same whether it is kept or replaced.
void CodedPane::BlankOutRepeats(std::string_view placeholder) {
  const std::uint32_t placeholder_number = texts_.Number(placeholder);
  Fit(placeholder_number);
  std::vector<bool> met(texts_.size());
  std::visit(
      [&]<typename Number>(std::vector<Number>& numbers) {
        for (Number& number : numbers) {
          if (met[number]) {
            number = static_cast<Number>(placeholder_number);
          } else {
            met[number] = true;
          }
        }
      },
      numbers_);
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
