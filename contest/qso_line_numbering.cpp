/*
 * Keeps a log's line numbers as a first number and a count when they have no gaps, and as the full
 * list otherwise. An empty `each_` tells the other methods to compute the answer instead of
 * looking it up.
 */
#include "contest/qso_line_numbering.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace contest {

QsoLineNumbering::QsoLineNumbering(std::vector<std::uint32_t> numbers)
    : first_(numbers.empty() ? 0 : numbers.front()),
      count_(static_cast<std::uint32_t>(numbers.size())) {
  // This relies on the numbers rising: 5, 6, 7 span 2, one less than their count, while 5, 7, 8
  // span 3.
  const bool one_after_another =
      numbers.empty() || numbers.back() - numbers.front() == numbers.size() - 1;
  if (!one_after_another) each_ = std::move(numbers);
}

std::uint32_t QsoLineNumbering::operator[](std::size_t qso_line) const {
  return each_.empty() ? first_ + static_cast<std::uint32_t>(qso_line) : each_[qso_line];
}

std::optional<std::uint32_t> QsoLineNumbering::QsoLineNumbered(std::uint32_t number) const {
  if (each_.empty()) {
    // The first test keeps the unsigned subtraction from wrapping round; with a count of 0 every
    // number is refused.
    if (number < first_ || number - first_ >= count_) return std::nullopt;
    return number - first_;
  }
  const auto found = std::lower_bound(each_.begin(), each_.end(), number);
  if (found == each_.end() || *found != number) return std::nullopt;
  return static_cast<std::uint32_t>(found - each_.begin());
}

std::vector<std::uint32_t> QsoLineNumbering::All() const {
  if (!each_.empty()) return each_;
  std::vector<std::uint32_t> numbers(count_);
  std::iota(numbers.begin(), numbers.end(), first_);
  return numbers;
}

}  // namespace contest
