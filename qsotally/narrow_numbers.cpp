/*
 * Moves a list of numbers to a wider vector when a number does not fit the present one. The
 * variant's index rises with the width, so comparing indexes compares widths, and nothing here
 * narrows a list again.
 */
#include "qsotally/narrow_numbers.h"

#include <limits>
#include <utility>

namespace qsotally {
namespace {

template <typename Number>
bool Holds(std::uint64_t number) {
  return number <= std::numeric_limits<Number>::max();
}

// The place of the narrowest width that holds `number` among the list's widths.
std::size_t NarrowestWidth(std::uint64_t number) {
  // 255 gives 0, 256 gives 1 and 65536 gives 2.
  if (Holds<std::uint8_t>(number)) return 0;
  if (Holds<std::uint16_t>(number)) return 1;
  return Holds<std::uint32_t>(number) ? 2 : 3;
}

}  // namespace

void NarrowNumbers::Reserve(std::size_t count) {
  std::visit([count](auto& numbers) { numbers.reserve(count); }, numbers_);
}

void NarrowNumbers::PushBackWidened(std::uint64_t number) {
  MakeRoomFor(number);
  // Fits now, so this does not come back here.
  PushBack(number);
}

void NarrowNumbers::MakeRoomFor(std::uint64_t number) {
  const std::size_t width = NarrowestWidth(number);
  if (width <= numbers_.index()) return;
  if (width == 1) {
    Widen<std::uint16_t>();
  } else if (width == 2) {
    Widen<std::uint32_t>();
  } else {
    Widen<std::uint64_t>();
  }
}

// Room for as many numbers as before.
template <typename Wider>
void NarrowNumbers::Widen() {
  std::vector<Wider> wider;
  std::visit(
      [&](const auto& numbers) {
        wider.reserve(numbers.capacity());
        wider.assign(numbers.begin(), numbers.end());
      },
      numbers_);
  // Only after the visit, since the assignment destroys the vector read there.
  numbers_ = std::move(wider);
}

}  // namespace qsotally
