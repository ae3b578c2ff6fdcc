#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qsotally {

using TextHashFunction = std::uint64_t (*)(std::string_view text);

// A hash of the few bytes a pane's line holds, read eight at a time; any length works.
std::uint64_t TextHash(std::string_view text);

// The distinct texts met, numbered 0, 1, 2... in the order they were first met, each kept as a
// copy: one of up to seven bytes, as zones and clubs are, in a word of its own, so that telling
// it from another is one comparison of eight bytes. A text's number is found in an
// open-addressing table that doubles when three quarters full, moving each slot by the hash
// bits it keeps: no text is hashed twice; the bits also tell most texts apart without reading
// them, so a search along a run of taken slots stays cheap. Grown rather than sized for the line
// count, the table of a pane of few distinct texts stays in the cache, and that of a pane of many
// costs a fraction of the memory the worst case would.
class DistinctTexts {
 public:
  // `hash` is TextHash but in tests, which show what happens when hashes are equal.
  explicit DistinctTexts(TextHashFunction hash = TextHash);

  // The number `text` was given when first met; a new number when it is met now.
  std::uint32_t Number(std::string_view text);
  // Valid until the next new text.
  std::string_view Text(std::uint32_t number) const;
  // How many distinct texts there are.
  std::size_t size() const { return words_.size(); }

 private:
  // A short text with its length, or for a longer one the number of its copy in long_texts_.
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
  // The word of a short text; for a longer one, a word that tells only that it is long.
  static Word KeyOf(std::string_view text);
  static std::uint32_t LongNumber(const Word& word);
  // Whether text `number` is `text`, whose key is `key`.
  bool Holds(std::uint32_t number, const Word& key, std::string_view text) const;
  void Grow();

  TextHashFunction hash_;
  std::vector<Slot> slots_;
  int shift_;                // 32 minus the binary logarithm of the table size
  std::vector<Word> words_;  // a text's word by its number
  std::vector<std::string> long_texts_;
};

}  // namespace qsotally
