#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "text/encoding.h"
#include "text/gapped_sequence.h"
#include "text/text_file.h"

namespace text {

// The text of one pane, seen as numbered lines. The text is cut at every CR LF into pieces;
// the lines are the pieces, except that an empty last piece is no line. Texts never hold a
// byte 0: whatever is put in is taken up to its first one.
class LineDocument {
 public:
  static constexpr std::size_t kCapacity = std::size_t{64} << 20;

  LineDocument() : LineDocument(std::string_view{}) {}
  explicit LineDocument(std::string_view text);

  std::string Text() const;
  std::size_t TextLength() const { return length_; }
  // Grows with every change, so a view can tell cheaply whether it still shows the text.
  std::uint64_t Revision() const { return revision_; }

  // Lone CR and LF are kept as they are. Never fails.
  void SetText(std::string_view text);
  // Lone CR and LF become CR LF. When the result is the document's text nothing happens;
  // otherwise throws Error "Text exceeds memo capacity" when the result is larger than
  // kCapacity, and the document then keeps its text.
  void SetNormalisedText(std::string_view text);
  // Never fails on a text without lone CR or LF, however long.
  void NormaliseLineBreaks();

  int LineCount() const;
  // The whole line without its line break; the empty text at or past the line count.
  std::string Line(int i) const { return std::string(LineView(i)); }
  // The same line without a copy, valid until the document next changes.
  std::string_view LineView(int i) const;
  // The following operations do nothing at or past the line count.
  void ReplaceLine(int i, std::string_view line);
  void DeleteLine(int i);
  // Adds a line break first unless the text is empty or already ends with one.
  void AppendLine(std::string_view line);

  // Reads the file's text in `encoding`, or in the one its bytes tell (ReadNormalisedText).
  // Throws Error "Cannot open file <name>" or the capacity error; the text is kept on failure.
  void Load(const std::filesystem::path& file, std::optional<Encoding> encoding = std::nullopt);
  // Throws Error "Cannot create file <name>" or "Stream write error". `shown_name` (UTF-8) is
  // the name the messages give; by default the path itself.
  void Save(const std::filesystem::path& file) const;
  void Save(const std::filesystem::path& file, std::string_view shown_name,
            Durability durability = Durability::kSyncEachFile) const;

 private:
  void AssignPieces(std::string_view text);
  // Hands the text to `append` part by part, pieces and the line breaks between them.
  template <typename Append>
  void ForEachPart(Append append) const;
  // Sets the text unless it is already the document's, so an unchanged text keeps its revision.
  void Become(std::string_view text);
  bool Holds(std::string_view text) const;
  bool IsLine(int i) const { return i >= 0 && i < LineCount(); }

  GappedSequence pieces_;  // never empty: the empty text is one empty piece
  std::size_t length_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace text
