/*
 * Holds a text in one of two forms, whole or cut at each CR LF into pieces, and switches as calls
 * need: setting or loading a text gives the whole form, line access and piece edits the cut one.
 * Both forms stand for the same bytes and length_ counts them in either, so an edit has to keep it
 * in step. Edits call Changed(); a switch of form does not, as the text stays the same.
 */
#include "text/line_document.h"

#include <utility>
#include <vector>

#include "platform/large_buffer.h"
#include "platform/path_text.h"
#include "text/errors.h"
#include "text/line_breaks.h"
#include "text/line_walk.h"
#include "text/text_file.h"

namespace text {
namespace {

// Whether a CR stands without an LF after it, or an LF without a CR before it. Two byte
// searches: looking each byte up in a set of two is far slower.
bool HasLoneLineBreakIn(std::string_view text) {
  for (std::size_t at = text.find('\r'); at != std::string_view::npos;
       at = text.find('\r', at + 1)) {
    // A CR as the last byte is lone too; testing that first keeps at + 1 inside the text.
    if (at + 1 == text.size() || text[at + 1] != '\n') return true;
  }
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return true;
  }
  return false;
}

}  // namespace

// length_ is read from whole_, so the class has to declare whole_ before it: members are
// initialised in the order of their declaration.
LineDocument::LineDocument(std::string_view text, std::size_t capacity)
    : capacity_(capacity), whole_(UpToFirstNul(text)), length_(whole_.size()) {}

template <typename Append>
void LineDocument::ForEachPart(Append append) const {
  // The parts, joined, are exactly the text in either form: the breaks between pieces are passed
  // on as parts of their own.
  if (held_whole_) {
    append(std::string_view(whole_));
    return;
  }
  bool first = true;
  pieces_.ForEach([&](const std::string& piece) {
    if (!first) append(kLineBreak);
    append(std::string_view(piece));
    first = false;
  });
}

int LineDocument::LineCount() const {
  if (!held_whole_) {
    const std::size_t pieces = pieces_.size();
    // An empty last piece only records that the text ends with a line break, so it is no line:
    // "a", "b", "" count as 2.
    return static_cast<int>(pieces_.back().empty() ? pieces - 1 : pieces);
  }
  int lines = 0;
  WalkLines(whole_, [&](std::string_view, bool) {
    ++lines;
    return true;
  });
  return lines;
}

std::string LineDocument::Text() const {
  std::string text;
  platform::ReserveLarge(text, length_);
  if (held_whole_) {
    text.assign(whole_);
    return text;
  }
  ForEachPart([&](std::string_view part) { text += part; });
  return text;
}

// Const because only the form changes. "a\r\nb\r\n" becomes "a", "b", "", and an empty text one
// empty piece, so back() has a piece to return afterwards.
void LineDocument::HoldLines() const {
  if (!held_whole_) return;
  std::vector<std::string> pieces;
  // Counting first spares a million-line text the copies of a growing vector.
  pieces.reserve(static_cast<std::size_t>(LineCount()) + 1);
  bool last_piece_empty = true;
  WalkLines(whole_, [&](std::string_view line, bool line_break_follows) {
    pieces.emplace_back(line);
    last_piece_empty = line_break_follows;
    return true;
  });
  if (last_piece_empty) pieces.emplace_back();
  pieces_.Assign(std::move(pieces));
  // Released only now, since the walk above hands out views into it.
  std::string().swap(whole_);
  held_whole_ = false;
}

void LineDocument::HoldWhole() {
  if (held_whole_) return;
  // Text() has to run while held_whole_ is still false, or it would return the stale whole_.
  whole_ = Text();
  pieces_.Assign({});
  held_whole_ = true;
}

bool LineDocument::Holds(std::string_view text) const {
  if (text.size() != length_) return false;
  bool same = true;
  ForEachPart([&](std::string_view part) {
    same = same && text.starts_with(part);
    // The lengths are equal, so the text matches when each part in turn is its prefix. After a
    // mismatch the walk goes on, and the min keeps the removal within what is left.
    text.remove_prefix(std::min(part.size(), text.size()));
  });
  return same;
}

void LineDocument::Become(std::string&& text) {
  // Setting the text it already has leaves the form alone and reports no change.
  if (Holds(text)) return;
  whole_ = std::move(text);
  pieces_.Assign({});
  held_whole_ = true;
  length_ = whole_.size();
  Changed();
}

void LineDocument::SetText(std::string_view text) { Become(std::string(UpToFirstNul(text))); }

void LineDocument::AdoptText(std::string&& text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  Become(std::move(text));
}

void LineDocument::SetNormalisedText(std::string_view text) {
  // The qualifier picks the free function; unqualified, the name would find the member, which
  // takes no argument.
  std::string normalised = text::NormaliseLineBreaks(UpToFirstNul(text));
  if (Holds(normalised)) return;
  // Thrown before Become, so the old text survives a text that is too long. The limit applies to
  // the normalised length, where each lone CR or LF has grown by a byte.
  if (normalised.size() > capacity_) throw CapacityError();
  Become(std::move(normalised));
}

bool LineDocument::HasLoneLineBreak() const {
  if (held_whole_) return HasLoneLineBreakIn(whole_);
  // Cut into pieces at every CR LF, any CR or LF inside a piece is a lone one.
  bool lone_break = false;
  pieces_.ForEach([&](const std::string& piece) {
    lone_break = lone_break || piece.find('\r') != std::string::npos ||
                 piece.find('\n') != std::string::npos;
  });
  return lone_break;
}

void LineDocument::NormaliseLineBreaks() {
  // Without a lone CR or LF the text is normalised already and need not be copied.
  if (HasLoneLineBreak()) SetNormalisedText(Text());
}

std::string_view LineDocument::LineView(int i) const {
  // Cutting first makes LineCount() a look at the last piece instead of a walk over the text. The
  // view points into a piece, so it must not outlive a change of that piece or of the form.
  HoldLines();
  return i >= 0 && i < LineCount() ? std::string_view(pieces_[static_cast<std::size_t>(i)])
                                   : std::string_view();
}

void LineDocument::AppendLine(std::string_view line) {
  line = UpToFirstNul(line);
  Changed();
  if (held_whole_) {
    // No break is added to an empty text or after a final one, the same rule as filling an empty
    // last piece below.
    if (!whole_.empty() && !whole_.ends_with(kLineBreak)) whole_ += kLineBreak;
    whole_ += line;
    length_ = whole_.size();
    return;
  }
  if (pieces_.back().empty()) {
    pieces_.back().assign(line);
    length_ += line.size();
  } else {
    pieces_.PushBack(std::string(line));
    length_ += kLineBreak.size() + line.size();
  }
  // A piece must not contain CR LF, or line numbers would be wrong; joined into a whole, the text
  // is cut afresh when lines are next needed.
  if (line.find(kLineBreak) != std::string_view::npos) HoldWhole();
}

void LineDocument::ReplacePieces(std::size_t first, std::size_t count,
                                 const std::vector<std::string>& pieces) {
  HoldLines();
  Changed();
  // Overwrites what both ranges share, then erases or inserts the rest. Replacing 3 pieces from 2
  // on with one overwrites piece 2 and erases twice at index 3, as the following pieces move down.
  const std::size_t common = std::min(count, pieces.size());
  for (std::size_t i = 0; i < common; ++i) {
    std::string& piece = pieces_[first + i];
    length_ = length_ - piece.size() + pieces[i].size();
    piece = pieces[i];
  }
  for (std::size_t i = common; i < count; ++i) {
    length_ -= pieces_[first + common].size() + kLineBreak.size();
    pieces_.Erase(first + common);
  }
  for (std::size_t i = common; i < pieces.size(); ++i) {
    pieces_.Insert(first + i, pieces[i]);
    length_ += pieces[i].size() + kLineBreak.size();
  }
}

void LineDocument::Load(const std::filesystem::path& file, std::optional<Encoding> encoding) {
  // The text is read completely before Become, so a read that throws leaves the document as it
  // was.
  Become(ReadNormalisedText(file, platform::PathToUtf8(file), capacity_, encoding));
}

void LineDocument::Save(const std::filesystem::path& file) const {
  Save(file, platform::PathToUtf8(file));
}

void LineDocument::Save(const std::filesystem::path& file, std::string_view shown_name,
                        Durability durability) const {
  if (held_whole_) {
    WriteFileReplacing(file, shown_name, whole_, durability);
    return;
  }
  // Written in chunks: a copy of the whole text would double a large pane's memory, and a
  // call through the sink for every line costs more than gathering the lines first.
  constexpr std::size_t kChunkSize = std::size_t{1} << 16;
  const auto write_chunks = [this](const ByteSink& sink) {
    std::string chunk;
    chunk.reserve(kChunkSize);
    ForEachPart([&](std::string_view part) {
      chunk += part;
      // Tested after a part is added, so a chunk may exceed kChunkSize by most of a long line; the
      // last call passes on the remainder.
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
