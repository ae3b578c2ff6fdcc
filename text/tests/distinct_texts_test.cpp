#include "text/distinct_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace text {
namespace {

std::uint64_t EveryHashZero(std::string_view) { return 0; }
// Every text starts at the last slot, so that the search wraps round to the first.
std::uint64_t EveryHashHighest(std::string_view) { return ~std::uint64_t{0}; }

// Texts of 0 to 12 bytes from a small alphabet with Cyrillic and a blank: many repeats, texts
// that are prefixes of others, and lengths on both sides of eight.
std::vector<std::string> RandomTexts(int count, std::uint32_t seed) {
  const std::string alphabet = "ab \xC0\xFF";
  std::mt19937 random(seed);
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    text.resize(random() % 13);
    for (char& c : text) c = alphabet[random() % alphabet.size()];
  }
  return texts;
}

struct HashCase {
  const char* name;
  TextHashFunction hash;
};

class DistinctTextsTest : public testing::TestWithParam<HashCase> {};

// Thousands of distinct texts grow the table from its first 16 slots many times over.
TEST_P(DistinctTextsTest, NumbersTextsInTheOrderFirstMetAsAMapWould) {
  DistinctTexts texts(GetParam().hash);
  std::map<std::string, std::uint32_t> model;
  for (const std::string& text : RandomTexts(3000, 20261215)) {
    const auto expected = model.emplace(text, static_cast<std::uint32_t>(model.size())).first;
    ASSERT_EQ(texts.Number(text), expected->second) << "text \"" << text << "\"";
  }
  ASSERT_GT(model.size(), 1000u);
  EXPECT_EQ(texts.size(), model.size());
  for (const auto& [text, number] : model) {
    EXPECT_EQ(texts.Find(text), number);
    EXPECT_EQ(texts.Text(number), text);
    EXPECT_EQ(texts.Number(text), number);
  }
  // Texts of 13 bytes and more were never met, nor any text with another byte.
  for (const std::string& text : RandomTexts(300, 20261218)) {
    EXPECT_EQ(texts.Find(text + "abababababababab"), std::nullopt);
    EXPECT_EQ(texts.Find("x" + text), std::nullopt);
  }
  EXPECT_EQ(texts.size(), model.size());
}

TEST_P(DistinctTextsTest, TellsTheEmptyTextAndTextsOfNineBytesFromTheirNeighbours) {
  DistinctTexts texts(GetParam().hash);
  EXPECT_EQ(texts.Find(""), std::nullopt);
  const std::vector<std::string> distinct = {
      "",          "123456789", "12345678",  "1234567890", std::string("12345678\0", 9),
      "023456789", "123456780", "1234 6789", " ",          std::string(1, '\0')};
  for (std::uint32_t i = 0; i < distinct.size(); ++i) {
    SCOPED_TRACE("text " + std::to_string(i));
    EXPECT_EQ(texts.Number(distinct[i]), i);
  }
  for (std::uint32_t i = 0; i < distinct.size(); ++i) {
    SCOPED_TRACE("text " + std::to_string(i));
    EXPECT_EQ(texts.Number(distinct[i]), i);
    EXPECT_EQ(texts.Text(i), distinct[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Hashes, DistinctTextsTest,
                         testing::Values(HashCase{"TextHash", TextHash},
                                         HashCase{"EveryHashZero", EveryHashZero},
                                         HashCase{"EveryHashHighest", EveryHashHighest}),
                         [](const auto& hash_case) { return std::string(hash_case.param.name); });

TEST(TextHash, EveryByteOfATextCounts) {
  for (std::size_t length = 1; length <= 20; ++length) {
    const std::string text(length, 'A');
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = text;
      changed[at] = '\xC0';
      EXPECT_NE(TextHash(changed), TextHash(text)) << "length " << length << ", byte " << at;
    }
    EXPECT_NE(TextHash(text + '\0'), TextHash(text)) << "length " << length;
  }
}

}  // namespace
}  // namespace text
