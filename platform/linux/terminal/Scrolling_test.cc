#include "platform/linux/terminal/Scrolling.h"

#include <gtest/gtest.h>

#include <string>

namespace vosperin {
namespace {

struct ScrollCase {
  std::string text;
  std::size_t room;  // Rows in view.
  std::size_t top;   // Shown first before the move.
  ScrollMove move;
  std::size_t expected;
};

// Ten rows "1" to "10" and two rows "1", "2".
const std::string kTen = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
const ScrollCase kScrollCases[] = {
    {kTen, 4, 0, ScrollMove::kLineDown, 1},
    {kTen, 4, 3, ScrollMove::kLineUp, 2},
    {kTen, 4, 0, ScrollMove::kLineUp, 0},
    // Never past the last screenful: rows 7 to 10.
    {kTen, 4, 6, ScrollMove::kLineDown, 6},
    {kTen, 4, 0, ScrollMove::kPageDown, 4},
    {kTen, 4, 4, ScrollMove::kPageDown, 6},
    {kTen, 4, 6, ScrollMove::kPageUp, 2},
    {kTen, 4, 2, ScrollMove::kPageUp, 0},
    {kTen, 4, 5, ScrollMove::kHome, 0},
    {kTen, 4, 0, ScrollMove::kEnd, 6},
    // A view as high as the text, or higher, stays at its start.
    {kTen, 10, 0, ScrollMove::kEnd, 0},
    {"1\n2", 4, 0, ScrollMove::kPageDown, 0},
    // Past the end after the screen grew: back to the last screenful.
    {kTen, 8, 6, ScrollMove::kLineUp, 2},
};

TEST(ScrollingTest, ScrollsWithinTheText) {
  for (const ScrollCase& c : kScrollCases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << " top " << c.top
                                    << " move " << static_cast<int>(c.move));
    const LineIndex lines(c.text);
    const TextLayout layout(lines, AmpersandRule::kAsItStands, 10);
    TextPosition top;
    ASSERT_EQ(layout.Forward(top, c.top), c.top);
    TextPosition moved = ScrollTop(layout, top, c.room, c.move);
    // Its row number: the rows before it.
    EXPECT_EQ(layout.Back(moved, c.text.size()), c.expected);
  }
}

struct ThumbCase {
  std::size_t first, last, size;  // The offsets in view, of the text's size.
  int track;
  ScrollThumb thumb;
};

const ThumbCase kThumbCases[] = {
    {0, 100, 100, 10, {0, 10}},   // All of the text.
    {0, 10, 100, 10, {0, 1}},     // Its start.
    {90, 100, 100, 10, {9, 10}},  // Its end.
    {45, 55, 100, 10, {4, 6}},    // Its middle.
    // One row away from either end of a long text leaves that end of the
    // track.
    {1, 11, 1000, 10, {1, 2}},
    {989, 999, 1000, 10, {8, 9}},
    {1, 2, 1000, 3, {1, 2}},
    {5, 6, 10, 1, {0, 1}},  // A track of one cell.
};

TEST(ScrollingTest, PlacesTheScrollThumb) {
  for (const ThumbCase& c : kThumbCases) {
    const ScrollThumb thumb = ThumbFor(c.first, c.last, c.size, c.track);
    EXPECT_TRUE(thumb == c.thumb)
        << "view " << c.first << "-" << c.last << " of " << c.size
        << " on a track of " << c.track << ": " << thumb.begin << "-"
        << thumb.end;
  }
}

}  // namespace
}  // namespace vosperin
