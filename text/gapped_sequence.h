#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace text {

// A sequence of strings that is indexed, overwritten, erased from anywhere and appended to in
// O(log n). Erasing leaves a gap instead of moving the entries behind it; a Fenwick tree of
// live counts finds the i-th live entry across the gaps, and the gaps are squeezed out once
// they outnumber the live entries, which keeps every operation O(log n) amortised. Without
// gaps the i-th entry is the i-th slot, so the tree is only built when the first gap appears.
class GappedSequence {
 public:
  void Assign(std::vector<std::string> entries);
  std::size_t size() const { return live_; }
  std::string& operator[](std::size_t i) { return slots_[SlotOf(i)]; }
  const std::string& operator[](std::size_t i) const { return slots_[SlotOf(i)]; }
  std::string& back() { return (*this)[live_ - 1]; }
  const std::string& back() const { return (*this)[live_ - 1]; }
  void Erase(std::size_t i);
  void PushBack(std::string entry);
  // Puts `entry` before entry i. The entries after it move, so this costs a copy of their
  // handles: a few milliseconds for a million entries.
  void Insert(std::size_t i, std::string entry);

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      if (alive_[slot]) visit(slots_[slot]);
    }
  }

 private:
  // Inline so that the common case, a store without gaps, costs no call.
  std::size_t SlotOf(std::size_t i) const { return HasGaps() ? SlotAcrossGaps(i) : i; }
  std::size_t SlotAcrossGaps(std::size_t i) const;
  bool HasGaps() const { return live_ != slots_.size(); }
  void AddToTree(std::size_t slot, std::int32_t delta);
  void Compact();

  std::vector<std::string> slots_;
  std::vector<bool> alive_;
  // 1-based Fenwick tree over alive_ (slot 0 unused) while there are gaps; empty otherwise.
  std::vector<std::int32_t> tree_;
  std::size_t live_ = 0;
};

}  // namespace text
