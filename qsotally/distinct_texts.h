#pragma once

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
// copy. A text's number is found in an open-addressing table that doubles when half full,
// moving each slot by the hash bits it keeps: no text is hashed twice. Grown rather than sized
// for the line count, the table of a pane of few distinct texts stays in the cache, and that of
// a pane of many costs a fraction of the memory the worst case would.
class DistinctTexts {
 public:
  // `hash` is TextHash but in tests, which show what happens when hashes are equal.
  explicit DistinctTexts(TextHashFunction hash = TextHash);

  // The number `text` was given when first met; a new number when it is met now.
  std::uint32_t Number(std::string_view text);
  // Valid until the next new text.
  std::string_view Text(std::uint32_t number) const;
  // How many distinct texts there are.
  std::size_t size() const { return ends_.size(); }

 private:
  // A number and the top bits of its text's hash, which place it in the table and tell most
  // texts apart without reading them.
  struct Slot {
    std::uint32_t hash_top;
    std::uint32_t number_after;  // the number plus one; 0 marks a free slot
  };

  std::size_t Home(std::uint32_t hash_top) const { return hash_top >> shift_; }
  void Grow();

  TextHashFunction hash_;
  std::vector<Slot> slots_;
  int shift_;                      // 32 minus the binary logarithm of the table size
  std::string bytes_;              // the texts one after another
  std::vector<std::size_t> ends_;  // where in bytes_ each text ends
};

}  // namespace qsotally
