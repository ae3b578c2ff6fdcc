#include "qsotally/coded_report.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "platform/large_buffer.h"
#include "text/line_breaks.h"
#include "text/line_walk.h"

namespace qsotally {
namespace {

// A scored line is its code, 10 blanks, the points, 6 blanks, the club value, 4 blanks and the
// zone value.
constexpr std::size_t kBlanksBeforePoints = 10;
constexpr std::size_t kBlanksBeforeClub = 6;
constexpr std::size_t kBlanksBeforeZone = 4;
// The points are written as IntToStr writes them, without making a string of them.
constexpr std::size_t kLongestPoints = 20;  // -9223372036854775808
// A club value is at most 11 characters, a zone value 13.
constexpr std::size_t kLongestAnnotation =
    kBlanksBeforePoints + kLongestPoints + kBlanksBeforeClub + 11 + kBlanksBeforeZone + 13;

// Copies a part to `at` and gives where it ends. The parts of a line are a few bytes long: such a
// part is copied as two words that overlap, read and written without the call that a copy of a
// size known only now costs, which would be most of the work.
inline char* Put(char* at, std::string_view part) {
  const char* from = part.data();
  const std::size_t size = part.size();
  if (size > 16) return std::copy(part.begin(), part.end(), at);
  if (size >= 8) {
    std::memcpy(at, from, 8);
    std::memcpy(at + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(at, from, 4);
    std::memcpy(at + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    at[0] = from[0];
    at[size / 2] = from[size / 2];
    at[size - 1] = from[size - 1];
  }
  return at + size;
}

// Gathers a text for a sink into chunks of some 64 KiB, each line written into place at once.
class Chunks {
 public:
  explicit Chunks(const text::ByteSink& sink) : sink_(sink), chunk_(kChunkSize, '\0') {}

  void Add(std::string_view first, std::string_view second) {
    Used(Put(Put(Room(first.size() + second.size()), first), second));
  }

  // A scored line: the blanks are filled in and the points written in place.
  void AddScored(std::string_view code, std::int64_t points, std::string_view club,
                 std::string_view zone, std::string_view line_break) {
    char* at = Room(code.size() + kBlanksBeforePoints + kLongestPoints + kBlanksBeforeClub +
                    club.size() + kBlanksBeforeZone + zone.size() + line_break.size());
    at = Put(at, code);
    at = std::fill_n(at, kBlanksBeforePoints, ' ');
    at = std::to_chars(at, at + kLongestPoints, points).ptr;
    at = std::fill_n(at, kBlanksBeforeClub, ' ');
    at = Put(at, club);
    at = std::fill_n(at, kBlanksBeforeZone, ' ');
    at = Put(at, zone);
    Used(Put(at, line_break));
  }

  void Flush() {
    sink_(std::string_view(chunk_.data(), used_));
    used_ = 0;
  }

 private:
  static constexpr std::size_t kChunkSize = std::size_t{1} << 16;

  // Where at most `size` more bytes go.
  char* Room(std::size_t size) {
    if (size > chunk_.size() - used_) {
      Flush();
      if (size > chunk_.size()) chunk_.resize(size);
    }
    return chunk_.data() + used_;
  }
  void Used(const char* end) { used_ = static_cast<std::size_t>(end - chunk_.data()); }

  const text::ByteSink& sink_;
  std::string chunk_;
  std::size_t used_ = 0;
};

// A pane's texts by number, its first ones looked up once: a lookup costs a call, and the lines
// of a zone pane, or of a club pane of few clubs, name only the first few hundred texts.
class PaneTexts {
 public:
  explicit PaneTexts(const CodedPane& pane) : pane_(pane) {
    const std::size_t held = std::min(pane.DistinctTextCount(), kHeldTexts);
    for (std::uint32_t number = 0; number < held; ++number) {
      texts_.push_back(pane.DistinctText(number));
    }
  }

  std::string_view operator[](std::uint64_t number) const {
    return number < texts_.size() ? texts_[number]
                                  : pane_.DistinctText(static_cast<std::uint32_t>(number));
  }

 private:
  static constexpr std::size_t kHeldTexts = 1024;
  const CodedPane& pane_;
  std::vector<std::string_view> texts_;
};

}  // namespace

void CodedReport::Reserve(std::size_t lines) {
  points_.Reserve(lines);
  zone_numbers_.Reserve(lines);
  club_numbers_.Reserve(lines);
}

void CodedReport::AnnotateLine(std::int64_t points, std::uint32_t zone, std::uint32_t club) {
  points_.PushBack(static_cast<std::uint64_t>(points));
  zone_numbers_.PushBack(zone);
  club_numbers_.PushBack(club);
}

void CodedReport::AppendLine(std::string_view line) {
  appended_lines_.emplace_back(text::UpToFirstNul(line));
}

std::string CodedReport::Text() const {
  // The codes, and room for the longest annotation of every scored line and for the appended
  // lines; pages of the room never written cost no memory.
  std::size_t room = codes_.TextLength() + points_.size() * kLongestAnnotation;
  for (const std::string& appended : appended_lines_) {
    room += text::kLineBreak.size() + appended.size();
  }
  std::string text;
  platform::ReserveLarge(text, room);
  WriteText([&](std::string_view chunk) { text += chunk; });
  return text;
}

void CodedReport::WriteText(const text::ByteSink& sink) const {
  Chunks chunks(sink);
  const PaneTexts zones(zones_);
  const PaneTexts clubs(clubs_);
  const std::size_t scored = points_.size();
  std::size_t line = 0;
  bool empty = true;             // whether the text so far is empty
  bool ends_with_break = false;  // whether it ends with a line break
  codes_.ForEachLine([&](std::string_view code, bool line_break_follows) {
    const std::string_view line_break = line_break_follows ? text::kLineBreak : "";
    if (line < scored) {
      chunks.AddScored(code, static_cast<std::int64_t>(points_[line]), clubs[club_numbers_[line]],
                       zones[zone_numbers_[line]], line_break);
    } else {
      chunks.Add(code, line_break);
    }
    ++line;
    // A line holds no line break, so the text ends with one exactly when one follows its last
    // line.
    empty = false;
    ends_with_break = line_break_follows;
  });
  for (const std::string& appended : appended_lines_) {
    const bool break_first = !empty && !ends_with_break;
    chunks.Add(break_first ? text::kLineBreak : "", appended);
    if (!appended.empty()) {
      empty = false;
      ends_with_break = appended.ends_with(text::kLineBreak);
    } else if (break_first) {
      ends_with_break = true;
    }
  }
  chunks.Flush();
}

}  // namespace qsotally
