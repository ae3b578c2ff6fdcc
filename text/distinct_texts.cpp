#include "text/distinct_texts.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace text {
namespace {

constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15u;
constexpr std::size_t kSmallestTable = 16;
// Three quarters of the largest table, whose 2^32 slots a 32-bit hash can name.
constexpr std::size_t kMostTexts = std::size_t{3} << 30;

std::uint64_t Load8(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

std::uint64_t Load4(const char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Up to eight bytes as one word that holds every one of them, read without a byte loop.
std::uint64_t ShortWord(const char* bytes, std::size_t length) {
  if (length >= 4) return (Load4(bytes + length - 4) << 32) | Load4(bytes);
  if (length == 0) return 0;
  const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  return byte(0) | (std::uint64_t{byte(length / 2)} << 8) | (std::uint64_t{byte(length - 1)} << 16);
}

// A multiplication carries every bit of the word into the top bits, which place a text in the
// table; folding the top half down lets the next word's multiplication carry them on too.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kOddMultiplier;
  return hash ^ (hash >> 32);
}

}  // namespace

std::uint64_t TextHash(std::string_view text) {
  const char* bytes = text.data();
  const std::size_t length = text.size();
  std::uint64_t hash = length * kOddMultiplier;
  if (length <= 8) return Mix(hash, ShortWord(bytes, length));
  for (std::size_t at = 0; at + 8 < length; at += 8) hash = Mix(hash, Load8(bytes + at));
  // The last eight bytes, some of them read before.
  return Mix(hash, Load8(bytes + length - 8));
}

DistinctTexts::DistinctTexts(TextHashFunction hash)
    : hash_(hash),
      slots_(kSmallestTable, Slot{0, 0}),
      shift_(32 - std::countr_zero(kSmallestTable)) {}

std::uint32_t DistinctTexts::Number(std::string_view text) {
  const auto hash_top = static_cast<std::uint32_t>(hash_(text) >> 32);
  const Word key = KeyOf(text);
  const std::size_t at = SlotOf(hash_top, key, text);
  if (slots_[at].number_after != 0) return slots_[at].number_after - 1;
  if (size() >= kMostTexts) throw std::length_error("more distinct texts than slots");
  const auto number = static_cast<std::uint32_t>(size());
  words_.push_back(key);
  if (key.length == kLongText) {
    const auto long_number = static_cast<std::uint32_t>(long_ends_.size());
    std::memcpy(words_.back().bytes.data(), &long_number, sizeof long_number);
    long_bytes_ += text;
    long_ends_.push_back(long_bytes_.size());
  }
  slots_[at] = {hash_top, number + 1};
  if (4 * size() > 3 * slots_.size()) Grow();
  return number;
}

std::optional<std::uint32_t> DistinctTexts::Find(std::string_view text) const {
  const auto hash_top = static_cast<std::uint32_t>(hash_(text) >> 32);
  const Slot& slot = slots_[SlotOf(hash_top, KeyOf(text), text)];
  if (slot.number_after == 0) return std::nullopt;
  return slot.number_after - 1;
}

std::string_view DistinctTexts::Text(std::uint32_t number) const {
  const Word& word = words_[number];
  if (word.length != kLongText) return {word.bytes.data(), word.length};
  return LongText(LongNumber(word));
}

std::size_t DistinctTexts::SlotOf(std::uint32_t hash_top, const Word& key,
                                  std::string_view text) const {
  const std::size_t last_slot = slots_.size() - 1;
  std::size_t at = Home(hash_top);
  for (; slots_[at].number_after != 0; at = (at + 1) & last_slot) {
    const Slot& slot = slots_[at];
    if (slot.hash_top == hash_top && Holds(slot.number_after - 1, key, text)) break;
  }
  return at;
}

DistinctTexts::Word DistinctTexts::KeyOf(std::string_view text) {
  Word key{};
  if (text.size() > key.bytes.size()) {
    key.length = kLongText;
  } else {
    std::memcpy(key.bytes.data(), text.data(), text.size());
    key.length = static_cast<std::uint8_t>(text.size());
  }
  return key;
}

std::uint32_t DistinctTexts::LongNumber(const Word& word) {
  std::uint32_t long_number;
  std::memcpy(&long_number, word.bytes.data(), sizeof long_number);
  return long_number;
}

std::string_view DistinctTexts::LongText(std::uint32_t long_number) const {
  const std::size_t begin = long_number == 0 ? 0 : long_ends_[long_number - 1];
  return std::string_view(long_bytes_).substr(begin, long_ends_[long_number] - begin);
}

bool DistinctTexts::Holds(std::uint32_t number, const Word& key, std::string_view text) const {
  const Word& word = words_[number];
  if (key.length != kLongText) return std::memcmp(&word, &key, sizeof word) == 0;
  return word.length == kLongText && LongText(LongNumber(word)) == text;
}

// The slots move to a table twice the size, each placed by the hash bits it keeps: no text is
// hashed again.
void DistinctTexts::Grow() {
  std::vector<Slot> old_slots(2 * slots_.size(), Slot{0, 0});
  old_slots.swap(slots_);
  --shift_;
  const std::size_t last_slot = slots_.size() - 1;
  for (const Slot& slot : old_slots) {
    if (slot.number_after == 0) continue;
    std::size_t at = Home(slot.hash_top);
    while (slots_[at].number_after != 0) at = (at + 1) & last_slot;
    slots_[at] = slot;
  }
}

}  // namespace text
