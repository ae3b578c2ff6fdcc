#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace contest {

// The number (from 1) in its log of each of a log's QSO lines, rising. A checked contest keeps
// these for millions of lines until every log is scored, and in nearly every log the QSO lines
// follow one another, so such a log keeps only its first number.
class QsoLineNumbering {
 public:
  QsoLineNumbering() = default;
  explicit QsoLineNumbering(std::vector<std::uint32_t> numbers);

  std::size_t size() const { return count_; }
  // The number of the QSO line at this place among them.
  std::uint32_t operator[](std::size_t qso_line) const;
  // The place among the QSO lines of the line with this number; nothing for no QSO line.
  std::optional<std::uint32_t> QsoLineNumbered(std::uint32_t number) const;
  std::vector<std::uint32_t> All() const;

 private:
  std::uint32_t first_ = 0;
  std::uint32_t count_ = 0;
  std::vector<std::uint32_t> each_;  // empty when the lines follow one another
};

}  // namespace contest
