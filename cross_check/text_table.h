#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cross_check {

// Each distinct text once, named by a small number: the numbers of the texts in the order
// they came. Flat arrays, a few bytes per text besides its bytes.
class TextTable {
 public:
  std::uint32_t Intern(std::string_view text);
  std::optional<std::uint32_t> Find(std::string_view text) const;
  // Valid until the next Intern.
  std::string_view Text(std::uint32_t id) const;
  std::size_t Size() const;

 private:
  // The slot that holds `text`, or the empty slot where it belongs.
  std::size_t SlotOf(std::string_view text, std::size_t hash) const;
  void Grow();

  std::string bytes_;                 // the texts one after another
  std::vector<std::size_t> ends_;     // where each text ends in bytes_
  std::vector<std::uint32_t> slots_;  // open addressing: a text's number + 1, or 0 when empty
};

}  // namespace cross_check
