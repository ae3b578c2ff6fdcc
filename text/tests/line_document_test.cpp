#include "text/line_document.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(LineDocument, CountsLinesByTheEmptyLastPieceRule) {
  EXPECT_EQ(LineDocument("").LineCount(), 0);
  EXPECT_EQ(LineDocument("abc").LineCount(), 1);
  EXPECT_EQ(LineDocument("abc\r\n").LineCount(), 1);
  EXPECT_EQ(LineDocument("\r\n").LineCount(), 1);
  EXPECT_EQ(LineDocument("abc\r\n\r\n").LineCount(), 2);
}

}  // namespace
}  // namespace text
