#include "platform/linux/qt/BoxText.h"

#include <gtest/gtest.h>

namespace vosperin {
namespace {

struct MarkCase {
  const char* message;
  const char* shown;
  std::vector<std::size_t> underlined;  // Byte offsets in `shown`.
};

const MarkCase kMarkCases[] = {
    {"R&D.txt", "RD.txt", {1}},  // "&" underlines the next letter.
    {"a&&b", "a&b", {}},         // "&&" shows one "&".
    {"a&&&b", "a&b", {2}},       // "&&" then "&b".
    {"end&", "end&", {}},        // A last "&" marks nothing and is shown.
    {"<b>x</b> &amp;", "<b>x</b> amp;", {9}},  // Markup shows as it stands.
    {"&a&b", "ab", {0, 1}},                    // Every mark underlines.
    {"ｴﾗｰ&ｱ", "ｴﾗｰｱ", {9}},                    // A Japanese letter, 3 bytes.
    {"line\r&next", "line\rnext", {5}},        // Line breaks stay.
};

TEST(BoxTextTest, AmpersandMarksTheAcceleratorOfTheErrorMessage) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(testing::Message() << "message «" << c.message << "»");
    std::vector<std::size_t> underlined;
    EXPECT_EQ(WithAcceleratorMarks(c.message, &underlined), c.shown);
    EXPECT_EQ(underlined, c.underlined);
  }
}

}  // namespace
}  // namespace vosperin
