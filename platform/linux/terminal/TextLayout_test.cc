#include "platform/linux/terminal/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/terminal/RenderedRows.h"

namespace vosperin {
namespace {

struct LayoutCase {
  std::string text;  // UTF-8
  AmpersandRule rule;
  int width;
};

const LayoutCase kLayoutCases[] = {
    // Short lines, some empty, with every kind of break.
    {"one\r\ntwo\rthree\n\nfour\n\r", AmpersandRule::kAsItStands, 10},
    // A paragraph wrapped many times between words, with runs of spaces
    // at the breaks and at its end.
    {"the quick brown fox   jumps over    the lazy dog the quick brown "
     "fox jumps over the lazy dog      ",
     AmpersandRule::kAsItStands, 7},
    // A word longer than many rows.
    {"abcdefghijklmnopqrstuvwxyz0123456789", AmpersandRule::kAsItStands, 4},
    // Double-width characters, tabs counted from the line's start, and
    // combining marks.
    {"日本語のテキスト\tです。e\xcc\x81"
     "e\xcc\x81\te\xcc\x81 x\ty\r\n\tz",
     AmpersandRule::kAsItStands, 5},
    // A combining mark after a tab is dropped: a row never starts inside
    // a tab.
    {"x\ta\t\xcc\x81"
     "b c",
     AmpersandRule::kAsItStands, 1},
    // Tab stops count from the line's start, not from the row's.
    {"x\tab cd\tef gh\tij kl\tmn op\tqr", AmpersandRule::kAsItStands, 10},
    // Controls shown by their spelling, and a label's "&" marks.
    {"a\x1b[2J&&b &File &x\tend&", AmpersandRule::kAccelerator, 3},
};

// Laid out a few rows at a time from any row, going forward or back, the
// text has the rows it has when wrapped whole; each row is found again from
// any byte in it.
TEST(TextLayoutTest, LaysOutFromAnyRowAsWhole) {
  ASSERT_TRUE(kUtf8Locale);
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(c.text)
                                    << " width " << c.width);
    const std::vector<std::string> whole =
        RenderAll(WrapLines(TextLines(c.text, c.rule), c.width));
    const std::size_t count = whole.size();
    ASSERT_GT(count, 3u);
    const LineIndex lines(c.text);
    const TextLayout layout(lines, c.rule, c.width);
    auto render = [](const std::vector<PlacedRow>& placed) {
      std::vector<std::string> out;
      for (const PlacedRow& row : placed) out.push_back(Render(row.glyphs));
      return out;
    };

    std::vector<TextPosition> starts;
    TextPosition row;
    for (std::size_t number = 0; number < count; ++number) {
      starts.push_back(row);
      const std::vector<std::string> expected(
          whole.begin() + number, whole.begin() + std::min(number + 2, count));
      EXPECT_EQ(render(layout.Rows(row, 2)), expected) << "row " << number;
      EXPECT_EQ(layout.Forward(row, 1), number + 1 < count ? 1u : 0u)
          << "row " << number;
    }
    EXPECT_EQ(row.offset, layout.LastRow().offset);

    for (std::size_t number = count; number-- > 0;) {
      EXPECT_EQ(row.offset, starts[number].offset) << "row " << number;
      EXPECT_EQ(row.line, starts[number].line) << "row " << number;
      EXPECT_EQ(layout.Back(row, 1), number > 0 ? 1u : 0u) << "row " << number;
    }

    for (std::size_t number = 0; number < count; ++number) {
      const std::size_t end =
          number + 1 < count ? starts[number + 1].offset : c.text.size();
      for (std::size_t offset = starts[number].offset; offset < end; ++offset)
        EXPECT_EQ(layout.RowAt(offset).offset, starts[number].offset)
            << "byte " << offset;
    }
  }
}

// A line longer than a piece is cut; walked forward from its start or
// back from its end, or found from any byte, it has the same rows, each
// within the width, and together they hold every character once.
TEST(TextLayoutTest, LaysOutLongLinesInPieces) {
  ASSERT_TRUE(kUtf8Locale);
  std::string words, wide;
  for (int i = 0; words.size() < 3 * TextLayout::kPieceBytes; ++i)
    words += "word" + std::to_string(i % 97) + (i % 7 ? " " : "\t");
  // No space to cut after: cut between two characters.
  while (wide.size() < 2 * TextLayout::kPieceBytes) wide += "日本語";
  for (const std::string& text :
       {words, wide, "short\r\n" + wide + "\n" + words + "\r\nend"}) {
    SCOPED_TRACE(testing::Message() << "text of " << text.size() << " bytes");
    const LineIndex lines(text);
    const TextLayout layout(lines, AmpersandRule::kAsItStands, 13);
    std::vector<TextPosition> starts;
    std::wstring shown;
    TextPosition row;
    do {
      starts.push_back(row);
      const std::vector<PlacedRow> placed = layout.Rows(row, 1);
      ASSERT_EQ(placed.size(), 1u);
      EXPECT_LE(RowWidth(placed[0].glyphs), 13);
      shown += RowText(placed[0].glyphs);
    } while (layout.Forward(row, 1) == 1);
    EXPECT_EQ(row.offset, layout.LastRow().offset);
    // Back a row from the rows near either end, near the cuts, and every
    // 500th; each found again from a byte in it. (Back from a row lays out
    // its piece up to it: every row would take long.)
    auto near_cut = [&](std::size_t offset) {
      return offset % TextLayout::kPieceBytes < 200 ||
             offset % TextLayout::kPieceBytes > TextLayout::kPieceBytes - 200;
    };
    for (std::size_t number = 1; number < starts.size(); ++number) {
      if (number > 20 && number + 50 < starts.size() && number % 500 != 0 &&
          !near_cut(starts[number].offset))
        continue;
      TextPosition back = starts[number];
      ASSERT_EQ(layout.Back(back, 1), 1u);
      EXPECT_EQ(back.offset, starts[number - 1].offset) << "row " << number;
      EXPECT_EQ(back.column, starts[number - 1].column) << "row " << number;
      EXPECT_EQ(layout.RowAt(starts[number].offset + 1).offset,
                starts[number].offset);
    }
    std::wstring expected;
    for (const GlyphRow& line : TextLines(text, AmpersandRule::kAsItStands))
      expected += RowText(line);
    shown.erase(std::remove(shown.begin(), shown.end(), L' '), shown.end());
    expected.erase(std::remove(expected.begin(), expected.end(), L' '),
                   expected.end());
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace vosperin
