#include "text/text_reading.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "text/decoders.h"
#include "text/encoding_detection.h"
#include "text/errors.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace text {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 16;

// Hands out a file's bytes chunk by chunk, and can start again from a byte it has handed out:
// by seeking back where the file allows it, and otherwise from a copy of every byte read
// since that one.
class Chunks {
 public:
  explicit Chunks(platform::ByteSource& source) : source_(source), buffer_(kChunkSize) {}

  // The first chunk: at least `least` bytes, or all the file has.
  std::string_view First(std::size_t least) {
    std::size_t filled = 0;
    for (std::size_t got = 1; got != 0 && filled < least; filled += got) {
      got = source_.Read(std::span(buffer_).subspan(filled));
    }
    return Handed(filled);
  }

  // The next chunk; empty at the end of the file.
  std::string_view Next() { return Handed(source_.Read(buffer_)); }

  // Where Rewind goes back to: the start of `from`, a part of the last chunk.
  void Mark(std::string_view from) {
    const auto in_chunk = static_cast<std::size_t>(from.data() - buffer_.data());
    mark_ = chunk_offset_ + in_chunk;
    copying_ = !source_.CanSeek();
    if (copying_) copy_.assign(from);
  }

  // The bytes from the mark on, as a chunk: Next goes on after it.
  std::string_view Rewind() {
    if (!copying_) {
      source_.SeekTo(mark_);
      next_offset_ = mark_;
      return Next();
    }
    copying_ = false;
    replay_ = std::move(copy_);
    return replay_;
  }

 private:
  std::string_view Handed(std::size_t size) {
    chunk_offset_ = next_offset_;
    next_offset_ += size;
    const std::string_view chunk(buffer_.data(), size);
    if (copying_) copy_.append(chunk);
    return chunk;
  }

  platform::ByteSource& source_;
  std::vector<char> buffer_;
  std::uint64_t chunk_offset_ = 0;  // of the last chunk handed out
  std::uint64_t next_offset_ = 0;
  std::uint64_t mark_ = 0;
  bool copying_ = false;
  std::string copy_;
  std::string replay_;
};

// The text a load builds: taken up to its first byte 0, with its line breaks normalised, and
// refused as soon as it passes the capacity.
class LoadedText {
 public:
  LoadedText(std::size_t capacity, std::size_t size_hint)
      // Every lone CR or LF grows by a byte, so the text takes at most twice the file's size.
      // Reserving that spares the copies of a growing buffer, which for a text near the
      // capacity are the bulk of the load's work; pages of the reservation that are never
      // written cost no memory.
      : capacity_(capacity), normaliser_(2 * std::min(size_hint, capacity / 2)) {}

  void Take(std::string_view decoded) {
    if (ended_) return;
    const std::string_view text = UpToFirstNul(decoded);
    ended_ = text.size() < decoded.size();
    normaliser_.Feed(text);
    Expect(0);
  }
  // Refuses the text once it is sure to pass the capacity with `more` bytes still to come.
  void Expect(std::size_t more) const {
    if (normaliser_.size() + more > capacity_) throw CapacityError();
  }
  bool Ended() const { return ended_; }
  std::string Finish() && { return std::move(normaliser_).Finish(); }

  // Where the text stands before a reading that may be taken back; the text must not have
  // ended there.
  LineBreakNormaliser::Position Here() const { return normaliser_.Here(); }
  void GoBackTo(LineBreakNormaliser::Position position) {
    normaliser_.GoBackTo(position);
    ended_ = false;
  }

 private:
  std::size_t capacity_;
  LineBreakNormaliser normaliser_;
  bool ended_ = false;
};

// Takes the file from the start of `chunk` to its end into the text as UTF-8, reading on
// through `chunks`; false, with part of it taken, as soon as a byte shows that the file is not
// valid UTF-8 through to its end. Telling and reading are one pass, since a file that is
// UTF-8 this far mostly is UTF-8 to the end. A text refused for its size here would be
// refused as Windows-1251 as well: each character is a byte of text in the UTF-8 reading and
// at least one in the Windows-1251 one, and U+0000 stands where the byte 0 does.
bool TakeAsUtf8(std::string_view chunk, Chunks& chunks, LoadedText& text) {
  Utf8Converter converter(Utf8Converter::OnInvalid::kStop);
  std::string characters;
  for (; !chunk.empty(); chunk = chunks.Next()) {
    characters.clear();
    if (!converter.Feed(chunk, characters)) return false;
    text.Take(characters);
  }
  return converter.Finish(characters);
}

}  // namespace

std::string ReadText(platform::ByteSource& source, std::size_t capacity,
                     std::optional<Encoding> encoding, std::size_t size_hint) {
  Chunks chunks(source);
  LoadedText text(capacity, size_hint);
  std::string_view chunk = chunks.First(kUtf16SampleBytes);
  std::unique_ptr<Decoder> decoder;
  if (std::optional<FileReading> reading = ReadingByFileStart(chunk, encoding)) {
    decoder = std::move(reading->decoder);
    chunk.remove_prefix(reading->mark_length);
  } else {
    // Up to the first byte that is not ASCII, UTF-8 and Windows-1251 read alike; only the
    // rest of the file tells which it is. In Windows-1251 an invalid sequence comes within a
    // few bytes of there, so telling costs no second pass over such a file.
    std::size_t ascii = 0;
    for (; !chunk.empty(); chunk = chunks.Next()) {
      ascii = AsciiPrefixLength(chunk);
      text.Take(chunk.substr(0, ascii));
      if (ascii < chunk.size() || text.Ended()) break;
    }
    if (chunk.empty() || text.Ended()) return std::move(text).Finish();
    chunk.remove_prefix(ascii);
    chunks.Mark(chunk);
    const LineBreakNormaliser::Position before = text.Here();
    if (TakeAsUtf8(chunk, chunks, text)) return std::move(text).Finish();
    text.GoBackTo(before);
    decoder = MakeDecoder(Encoding::kCp1251);
    chunk = chunks.Rewind();
  }
  std::string scratch;
  for (; !chunk.empty() && !text.Ended(); chunk = chunks.Next()) {
    text.Take(decoder->Decode(chunk, scratch));
  }
  text.Take(decoder->Finish());
  return std::move(text).Finish();
}

}  // namespace text
