/*
 * Keeps erased entries as dead slots and translates an index among the live ones into a slot
 * through prefix counts. The tree exists only while there are gaps: the first Erase builds it,
 * later erasures and appends update it, and Assign drops it, also on behalf of Compact.
 */
#include "text/gapped_sequence.h"

#include <bit>
#include <utility>

namespace text {
namespace {

std::size_t LowBit(std::size_t n) { return n & (~n + 1); }

// The Fenwick tree of n entries that are all live.
std::vector<std::int32_t> FullTree(std::size_t n) {
  // Each node starts with its own slot and passes its finished sum to its parent, so building is
  // linear: four entries give 1, 2, 1, 4.
  std::vector<std::int32_t> tree(n + 1, 1);
  tree[0] = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t parent = i + LowBit(i);
    if (parent <= n) tree[parent] += tree[i];
  }
  return tree;
}

}  // namespace

void GappedSequence::Assign(std::vector<std::string> entries) {
  slots_ = std::move(entries);
  live_ = slots_.size();
  alive_.assign(live_, true);
  std::vector<std::int32_t>().swap(tree_);
}

std::size_t GappedSequence::SlotAcrossGaps(std::size_t i) const {
  // Descend the tree for the smallest slot whose live prefix count exceeds i.
  std::size_t slot = 0;
  // With slots live, dead, live, live and i = 1, remaining is 2: step 4 is refused (3 live), step
  // 2 taken (1 live), step 1 refused, giving slot 2.
  std::size_t remaining = i + 1;
  for (std::size_t step = std::bit_floor(slots_.size()); step != 0; step >>= 1) {
    const std::size_t next = slot + step;
    if (next < tree_.size() && static_cast<std::size_t>(tree_[next]) < remaining) {
      slot = next;
      remaining -= static_cast<std::size_t>(tree_[next]);
    }
  }
  return slot;  // the number of slots before the wanted one: its 0-based index
}

void GappedSequence::AddToTree(std::size_t slot, std::int32_t delta) {
  for (std::size_t i = slot + 1; i < tree_.size(); i += LowBit(i)) tree_[i] += delta;
}

void GappedSequence::Erase(std::size_t i) {
  const std::size_t slot = SlotOf(i);
  // Built before the slot is marked dead, because FullTree counts all slots as live; AddToTree
  // then takes this one off.
  if (!HasGaps()) tree_ = FullTree(slots_.size());
  std::string().swap(slots_[slot]);
  alive_[slot] = false;
  AddToTree(slot, -1);
  --live_;
  // The 64 spares short sequences constant squeezing: with 10 live entries it takes 75 gaps.
  if (slots_.size() - live_ > live_ + 64) Compact();
}

void GappedSequence::PushBack(std::string entry) {
  const bool had_gaps = HasGaps();
  slots_.push_back(std::move(entry));
  alive_.push_back(true);
  ++live_;
  if (!had_gaps) return;
  const std::size_t n = slots_.size();
  std::int32_t node = 1;
  // The new node n sums the LowBit(n) slots ending at n: for n = 8 it adds nodes 7, 6 and 4 to its
  // own 1.
  for (std::size_t child = n - 1; child > n - LowBit(n); child -= LowBit(child)) {
    node += tree_[child];
  }
  tree_.push_back(node);
}

void GappedSequence::Insert(std::size_t i, std::string entry) {
  if (i == live_) {
    PushBack(std::move(entry));
    return;
  }
  if (HasGaps()) Compact();
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(i), std::move(entry));
  alive_.insert(alive_.begin() + static_cast<std::ptrdiff_t>(i), true);
  ++live_;
}

void GappedSequence::Compact() {
  std::vector<std::string> kept;
  kept.reserve(live_);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (alive_[slot]) kept.push_back(std::move(slots_[slot]));
  }
  Assign(std::move(kept));
}

}  // namespace text
