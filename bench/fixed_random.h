#pragma once

// What the generators of benchmark input share, so that every run writes the same bytes.

#include <cstdint>
#include <string>

// A fixed-seed xorshift generator.
class FixedRandom {
 public:
  explicit FixedRandom(std::uint64_t seed) : state_(seed) {}

  // A number from 0 to bound - 1.
  std::uint32_t Below(std::uint32_t bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ % bound);
  }

 private:
  std::uint64_t state_;
};

// The last two decimal digits of a value, as a zone is written.
inline std::string TwoDigits(std::uint32_t value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}
