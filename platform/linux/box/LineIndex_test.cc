#include "platform/linux/box/LineIndex.h"

#include <gtest/gtest.h>

namespace vosperin {
namespace {

TEST(LineIndexTest, CountsLinesAsTheyBreak) {
  EXPECT_EQ(LineIndex("").ShownCount(), 1u);
  EXPECT_EQ(LineIndex("a\r\nb\n\rc\rd\ne").ShownCount(), 5u);
  // A break at the end ends the last line; the empty lines before count.
  EXPECT_EQ(LineIndex("a\r\n").ShownCount(), 1u);
  EXPECT_EQ(LineIndex("a\r\r\n\nb\r\n").ShownCount(), 4u);
}

}  // namespace
}  // namespace vosperin
