#include "text/line_document.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "text/errors.h"
#include "text/line_breaks.h"
#include "text/text_file.h"

namespace text {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::size_t CountLineBreaks(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos;
       at = text.find(kLineBreak, at + kLineBreak.size())) {
    ++count;
  }
  return count;
}

}  // namespace

LineDocument::LineDocument(std::string_view text) { AssignPieces(UpToFirstNul(text)); }

template <typename Append>
void LineDocument::ForEachPart(Append append) const {
  bool first = true;
  pieces_.ForEach([&](const std::string& piece) {
    if (!first) append(kLineBreak);
    append(std::string_view(piece));
    first = false;
  });
}

std::string LineDocument::Text() const {
  std::string text;
  text.reserve(length_);
  ForEachPart([&](std::string_view part) { text += part; });
  return text;
}

void LineDocument::AssignPieces(std::string_view text) {
  std::vector<std::string> pieces;
  // Counting first spares a million-line text the copies of a growing vector.
  pieces.reserve(CountLineBreaks(text) + 1);
  std::size_t start = 0;
  for (std::size_t brk; (brk = text.find(kLineBreak, start)) != std::string_view::npos;
       start = brk + kLineBreak.size()) {
    pieces.emplace_back(text.substr(start, brk - start));
  }
  pieces.emplace_back(text.substr(start));
  pieces_.Assign(std::move(pieces));
  length_ = text.size();
  ++revision_;
}

bool LineDocument::Holds(std::string_view text) const {
  if (text.size() != length_) return false;
  bool same = true;
  ForEachPart([&](std::string_view part) {
    same = same && text.starts_with(part);
    text.remove_prefix(std::min(part.size(), text.size()));
  });
  return same;
}

void LineDocument::Become(std::string_view text) {
  if (!Holds(text)) AssignPieces(text);
}

void LineDocument::SetText(std::string_view text) { Become(UpToFirstNul(text)); }

void LineDocument::SetNormalisedText(std::string_view text) {
  const std::string normalised = text::NormaliseLineBreaks(UpToFirstNul(text));
  if (Holds(normalised)) return;
  if (normalised.size() > kCapacity) throw CapacityError();
  AssignPieces(normalised);
}

void LineDocument::NormaliseLineBreaks() {
  // The text is cut into pieces at every CR LF, so a CR or LF inside a piece is a lone one;
  // without any the text is normalised already and need not be copied.
  bool lone_break = false;
  pieces_.ForEach([&](const std::string& piece) {
    // Two byte searches: find_first_of looks each byte up in the set of two, far slower.
    lone_break = lone_break || piece.find('\r') != std::string::npos ||
                 piece.find('\n') != std::string::npos;
  });
  if (lone_break) SetNormalisedText(Text());
}

int LineDocument::LineCount() const {
  const std::size_t pieces = pieces_.size();
  return static_cast<int>(pieces_.back().empty() ? pieces - 1 : pieces);
}

std::string_view LineDocument::LineView(int i) const {
  return IsLine(i) ? std::string_view(pieces_[static_cast<std::size_t>(i)]) : std::string_view();
}

void LineDocument::ReplaceLine(int i, std::string_view line) {
  if (!IsLine(i)) return;
  line = UpToFirstNul(line);
  std::string& piece = pieces_[static_cast<std::size_t>(i)];
  length_ = length_ - piece.size() + line.size();
  piece.assign(line);
  ++revision_;
  // A line break inside the new line makes new lines: cut the text again.
  if (line.find(kLineBreak) != std::string_view::npos) AssignPieces(Text());
}

void LineDocument::DeleteLine(int i) {
  if (!IsLine(i)) return;
  ++revision_;
  const auto index = static_cast<std::size_t>(i);
  if (index + 1 == pieces_.size()) {
    // The last line has no line break after it: only its characters go.
    length_ -= pieces_[index].size();
    pieces_[index].clear();
  } else {
    length_ -= pieces_[index].size() + kLineBreak.size();
    pieces_.Erase(index);
  }
}

void LineDocument::AppendLine(std::string_view line) {
  line = UpToFirstNul(line);
  ++revision_;
  if (pieces_.back().empty()) {
    pieces_.back().assign(line);
    length_ += line.size();
  } else {
    pieces_.PushBack(std::string(line));
    length_ += kLineBreak.size() + line.size();
  }
  if (line.find(kLineBreak) != std::string_view::npos) AssignPieces(Text());
}

void LineDocument::Load(const std::filesystem::path& file, std::optional<Encoding> encoding) {
  Become(ReadNormalisedText(file, file.string(), kCapacity, encoding));
}

void LineDocument::Save(const std::filesystem::path& file) const { Save(file, file.string()); }

void LineDocument::Save(const std::filesystem::path& file, std::string_view shown_name,
                        Durability durability) const {
  // Written in chunks: a copy of the whole text would double a large pane's memory, and a
  // call through the sink for every line costs more than gathering the lines first.
  constexpr std::size_t kChunkSize = std::size_t{1} << 16;
  const auto write_chunks = [this](const ByteSink& sink) {
    std::string chunk;
    chunk.reserve(kChunkSize);
    ForEachPart([&](std::string_view part) {
      chunk += part;
      if (chunk.size() >= kChunkSize) {
        sink(chunk);
        chunk.clear();
      }
    });
    sink(chunk);
  };
  WriteFileReplacing(file, shown_name, write_chunks, durability);
}

}  // namespace text
