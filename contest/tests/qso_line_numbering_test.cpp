#include "contest/qso_line_numbering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace contest {
namespace {

// Each number read back by place and each place found by number, for lines that follow one
// another (kept as the first number alone) and lines with others between them.
TEST(QsoLineNumbering, GivesBackEveryNumberAndEveryPlace) {
  const std::vector<std::vector<std::uint32_t>> cases = {
      {}, {1}, {4, 5, 6}, {3, 7}, {2, 3, 5, 6}, {4000000000u, 4000000001u}};
  for (const std::vector<std::uint32_t>& numbers : cases) {
    const QsoLineNumbering numbering(numbers);
    ASSERT_EQ(numbering.size(), numbers.size());
    EXPECT_EQ(numbering.All(), numbers);
    for (std::uint32_t place = 0; place < numbers.size(); ++place) {
      EXPECT_EQ(numbering[place], numbers[place]);
      EXPECT_EQ(numbering.QsoLineNumbered(numbers[place]), place);
    }
  }
}

TEST(QsoLineNumbering, FindsNoPlaceForALineThatIsNoQsoLine) {
  for (const std::uint32_t number : {0u, 3u, 4u, 7u, 8u}) {
    EXPECT_EQ(QsoLineNumbering({5, 6}).QsoLineNumbered(number), std::nullopt) << number;
  }
  for (const std::uint32_t number : {1u, 3u, 5u, 6u, 8u}) {
    EXPECT_EQ(QsoLineNumbering({2, 4, 7}).QsoLineNumbered(number), std::nullopt) << number;
  }
}

}  // namespace
}  // namespace contest
