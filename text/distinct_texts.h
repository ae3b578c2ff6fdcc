#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

using TextHashFunction = std::uint64_t (*)(std::string_view text);

// A hash of the few bytes a pane's line or a QSO line's field holds, read eight at a time; any
// length works.
std::uint64_t TextHash(std::string_view text);

// The distinct texts met, numbered 0, 1, 2... in the order they were first met. A text of up to
// seven bytes, as zones, clubs and most calls are, is kept in a word of its own, so that telling
// it from another is one comparison of eight bytes; longer texts lie one after another in one
// block. A text's number is found in an open-addressing table that doubles when three quarters
// full, moving each slot by the hash bits it keeps: no text is hashed twice; the bits also tell
// most texts apart without reading them, so a search along a run of taken slots stays cheap.
// Grown rather than sized for the line count, the table of a pane of few distinct texts stays in
// the cache, and that of a contest's millions of exchanges costs a few words a text.
class DistinctTexts {
 public:
  // `hash` is TextHash but in tests, which show what happens when hashes are equal.
  explicit DistinctTexts(TextHashFunction hash = TextHash);

  // The number `text` was given when first met; a new number when it is met now.
  std::uint32_t Number(std::string_view text);
  // The number of a text met before; nothing for one never met.
  std::optional<std::uint32_t> Find(std::string_view text) const;
  // Valid until the next new text.
  std::string_view Text(std::uint32_t number) const;
  // How many distinct texts there are.
  std::size_t size() const { return words_.size(); }

 private:
  // A short text with its length, or for a longer one the number of its place in long_ends_.
  struct Word {
    std::array<char, 7> bytes;
    std::uint8_t length;  // kLongText for a longer text
  };
  static_assert(sizeof(Word) == 8);
  static constexpr std::uint8_t kLongText = 0xFF;

  // A number and the top bits of its text's hash, which place it in the table and tell most
  // texts apart without reading them.
  struct Slot {
    std::uint32_t hash_top;
    std::uint32_t number_after;  // the number plus one; 0 marks a free slot
  };

  std::size_t Home(std::uint32_t hash_top) const { return hash_top >> shift_; }
  // The slot that holds `text`, or the free slot where it belongs.
  std::size_t SlotOf(std::uint32_t hash_top, const Word& key, std::string_view text) const;
  // The word of a short text; for a longer one, a word that tells only that it is long.
  static Word KeyOf(std::string_view text);
  static std::uint32_t LongNumber(const Word& word);
  std::string_view LongText(std::uint32_t long_number) const;
  // Whether text `number` is `text`, whose key is `key`.
  bool Holds(std::uint32_t number, const Word& key, std::string_view text) const;
  void Grow();

  TextHashFunction hash_;
  std::vector<Slot> slots_;
  int shift_;                           // 32 minus the binary logarithm of the table size
  std::vector<Word> words_;             // a text's word by its number
  std::string long_bytes_;              // the longer texts one after another
  std::vector<std::size_t> long_ends_;  // where each longer text ends in long_bytes_
};

}  // namespace text
