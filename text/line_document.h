#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/encoding.h"
#include "text/gapped_sequence.h"
#include "text/line_walk.h"
#include "text/text_file.h"

namespace text {

// The text of one pane, seen as numbered lines. The text is cut at every CR LF into pieces;
// the lines are the pieces, except that an empty last piece is no line. Texts never hold a
// byte 0: whatever is put in is taken up to its first one.
//
// The text is held whole, or piece by piece, whichever the last operations wanted: whole-text
// operations work on the whole text, LineView and ReplacePieces on its pieces, ForEachLine and
// LineCount on whichever is held. Switching costs one pass over the text, paid for by the
// whole-text operation that came before it, so the piece operations stay O(1) amortised
// (O(log n) after deletions).
class LineDocument {
 public:
  // A pane holds at most this much text.
  static constexpr std::size_t kCapacity = std::size_t{64} << 20;

  LineDocument() : LineDocument(std::string_view{}) {}
  // `capacity` is kCapacity but in tests, which show what happens past it on small texts.
  explicit LineDocument(std::string_view text, std::size_t capacity = kCapacity);

  std::string Text() const;
  std::size_t TextLength() const { return length_; }
  // Grows with every change, so a view can tell cheaply whether it still shows the text.
  std::uint64_t Revision() const { return revision_; }

  // Lone CR and LF are kept as they are. Never fails.
  void SetText(std::string_view text);
  // The same, taking the text over without a copy.
  void AdoptText(std::string&& text);
  // Lone CR and LF become CR LF. When the result is the document's text nothing happens;
  // otherwise throws Error "Text exceeds memo capacity" when the result is larger than the
  // capacity, and the document then keeps its text.
  void SetNormalisedText(std::string_view text);
  // Never fails on a text without lone CR or LF, however long.
  void NormaliseLineBreaks();
  // Whether a CR stands without an LF after it, or an LF without a CR before it.
  bool HasLoneLineBreak() const;

  // Calls visit(line, line_break_follows) for every line in order, without a copy and
  // without cutting the text into lines.
  template <typename Visit>
  void ForEachLine(Visit visit) const;
  // How many lines there are, counted as ForEachLine visits them: for a text held whole, one
  // pass and no cutting.
  int LineCount() const;
  // Line i without its line break, and without a copy: valid until the document next changes.
  // The empty text for an i that is no line.
  std::string_view LineView(int i) const;
  // Adds a line break first unless the text is empty or already ends with one.
  void AppendLine(std::string_view line);
  // Replaces `count` pieces from piece `first` on (the pieces between line breaks, an empty
  // last one included) with `pieces`, which hold no CR, LF or byte 0: an edit of a few lines
  // of a long text, as a pane takes the operator's typing in. Costs the pieces' size,
  // and at the first such edit of a text held whole, one pass to cut it.
  void ReplacePieces(std::size_t first, std::size_t count, const std::vector<std::string>& pieces);

  // Reads the file's text in `encoding`, or in the one its bytes tell (ReadNormalisedText).
  // Throws Error "Cannot open file <name>" or the capacity error; the text is kept on failure.
  void Load(const std::filesystem::path& file, std::optional<Encoding> encoding = std::nullopt);
  // Throws Error "Cannot create file <name>" or "Stream write error". `shown_name` (UTF-8) is
  // the name the messages give; by default the path itself.
  void Save(const std::filesystem::path& file) const;
  void Save(const std::filesystem::path& file, std::string_view shown_name,
            Durability durability = Durability::kSyncEachFile) const;

 private:
  // Hands the text to `append` part by part, pieces and the line breaks between them.
  template <typename Append>
  void ForEachPart(Append append) const;
  // Holds `text` whole, unless it is already the document's text, so that an unchanged text
  // keeps its revision.
  void Become(std::string&& text);
  bool Holds(std::string_view text) const;
  // Cuts the whole text into pieces, if it is held whole.
  void HoldLines() const;
  // Joins the pieces into the whole text, if it is held piece by piece.
  void HoldWhole();
  void Changed() { ++revision_; }

  std::size_t capacity_;
  // Whole: `whole_` is the text and `pieces_` empty. Otherwise `pieces_` is never empty (the
  // empty text is one empty piece) and `whole_` is empty.
  mutable bool held_whole_ = true;
  mutable std::string whole_;
  mutable GappedSequence pieces_;
  std::size_t length_ = 0;
  std::uint64_t revision_ = 0;
};

template <typename Visit>
void LineDocument::ForEachLine(Visit visit) const {
  if (!held_whole_) {
    const std::size_t pieces = pieces_.size();
    std::size_t index = 0;
    pieces_.ForEach([&](const std::string& piece) {
      const bool last = ++index == pieces;
      if (!last || !piece.empty()) visit(std::string_view(piece), !last);
    });
    return;
  }
  WalkLines(whole_, [&](std::string_view line, bool line_break_follows) {
    visit(line, line_break_follows);
    return true;
  });
}

}  // namespace text
