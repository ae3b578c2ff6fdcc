#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace qsotally {

// A list of numbers, each held in the fewest of one, two, four or eight bytes that hold every
// number so far: the numbers a line of a pane held coded, mostly small, take a byte a line.
// Growing wider copies the numbers held once.
class NarrowNumbers {
 public:
  // Makes room for that many numbers up front.
  void Reserve(std::size_t count);
  void PushBack(std::uint64_t number) {
    // Pushed where it stands, a number that fits costs no call: lists grow a number a line.
    const bool fits = std::visit(
        [number]<typename Number>(std::vector<Number>& numbers) {
          if (number > std::numeric_limits<Number>::max()) return false;
          numbers.push_back(static_cast<Number>(number));
          return true;
        },
        numbers_);
    if (!fits) PushBackWidened(number);
  }
  // Widens the numbers if `number` needs it, so that it can be written over one of them.
  void MakeRoomFor(std::uint64_t number);

  std::size_t size() const {
    return std::visit([](const auto& numbers) { return numbers.size(); }, numbers_);
  }
  std::uint64_t operator[](std::size_t index) const {
    return std::visit([index](const auto& numbers) -> std::uint64_t { return numbers[index]; },
                      numbers_);
  }

  // Calls visit(numbers) with the vector of whichever width holds them: a loop over every
  // number then reads them without a choice of width per number.
  template <typename Visit>
  void VisitNumbers(Visit visit) const {
    std::visit(visit, numbers_);
  }
  template <typename Visit>
  void VisitNumbers(Visit visit) {
    std::visit(visit, numbers_);
  }

 private:
  void PushBackWidened(std::uint64_t number);
  template <typename Wider>
  void Widen();

  std::variant<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<std::uint32_t>,
               std::vector<std::uint64_t>>
      numbers_;
};

}  // namespace qsotally
