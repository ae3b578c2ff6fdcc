/*
 * Stores distinct texts back to back in one string and finds their numbers through a hash table
 * with linear probing. Intern adds what it does not find, while Find only looks. Both rely on
 * SlotOf, which needs allocated slots with at least one empty.
 */
#include "cross_check/text_table.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace cross_check {
namespace {

// A slot's mark for no text, and so the most texts a table can number.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

}  // namespace

std::uint32_t TextTable::Intern(std::string_view text) {
  // Keeps the slots at most half full, so probing ends: with 32 texts in 64 slots, the next call
  // doubles them. Growing later would make the slot found below stale.
  if (2 * (ends_.size() + 1) > slots_.size()) Grow();
  const std::size_t slot = SlotOf(text, std::hash<std::string_view>{}(text));
  if (slots_[slot] != 0) return slots_[slot] - 1;
  if (ends_.size() + 1 >= kNone) throw std::length_error("Too many distinct texts");
  bytes_ += text;
  ends_.push_back(bytes_.size());
  slots_[slot] = static_cast<std::uint32_t>(ends_.size());
  return slots_[slot] - 1;
}

std::optional<std::uint32_t> TextTable::Find(std::string_view text) const {
  if (slots_.empty()) return std::nullopt;
  const std::size_t slot = SlotOf(text, std::hash<std::string_view>{}(text));
  if (slots_[slot] == 0) return std::nullopt;
  return slots_[slot] - 1;
}

std::string_view TextTable::Text(std::uint32_t id) const {
  const std::size_t begin = id == 0 ? 0 : ends_[id - 1];
  return std::string_view(bytes_).substr(begin, ends_[id] - begin);
}

std::size_t TextTable::Size() const { return ends_.size(); }

std::size_t TextTable::SlotOf(std::string_view text, std::size_t hash) const {
  // Works as a mask because the slot count is a power of two: 64, then doubled.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot] != 0 && Text(slots_[slot] - 1) != text) slot = (slot + 1) & mask;
  return slot;
}

void TextTable::Grow() {
  // Slots depend on the mask, so all are refilled; the texts keep their numbers.
  slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
  for (std::uint32_t id = 0; id < ends_.size(); ++id) {
    slots_[SlotOf(Text(id), std::hash<std::string_view>{}(Text(id)))] = id + 1;
  }
}

}  // namespace cross_check
