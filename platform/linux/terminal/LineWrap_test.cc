#include "platform/linux/terminal/LineWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/terminal/RenderedRows.h"

namespace vosperin {
namespace {

struct WrapCase {
  std::string text;  // UTF-8, one line
  int width;
  std::vector<std::string> rows;
};

const WrapCase kWrapCases[] = {
    {"hello world", 11, {"hello world"}},
    // Breaks between words; the space at the break is dropped.
    {"hello world", 8, {"hello", "world"}},
    {"hello world", 5, {"hello", "world"}},
    {"aaa   bbb", 4, {"aaa", "bbb"}},
    {"one two three four", 9, {"one two", "three", "four"}},
    // A word longer than a row is broken where the row ends.
    {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
    {"ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
    // Double-width characters count two and may break on either side.
    {"日本語テキスト", 5, {"日本", "語テ", "キス", "ト"}},
    {"ab日本", 3, {"ab", "日", "本"}},
    {"word 日本語", 6, {"word", "日本語"}},
    {"日本語です。", 12, {"日本語です。"}},
    // A visible control is not split.
    {"ab\x1b"
     "cd",
     3,
     {"ab", "{^[}c", "d"}},
    // Too narrow for a wide character or a control's spelling: a mark in
    // its place, never nothing.
    {"日", 1, {"{?}"}},
    {"a日b", 1, {"a", "{?}", "b"}},
    {"\x1b", 1, {"{?}"}},
    {"", 10, {""}},
};

TEST(LineWrapTest, WrapsByDisplayWidth) {
  ASSERT_TRUE(kUtf8Locale);
  for (const WrapCase& c : kWrapCases) {
    SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(c.text)
                                    << " width " << c.width);
    const std::vector<GlyphRow> rows = WrapLine(Lines(c.text)[0], c.width);
    EXPECT_EQ(RenderAll(rows), c.rows);
    for (const GlyphRow& row : rows)
      EXPECT_TRUE(row.size() <= 1 || RowWidth(row) <= c.width) << Render(row);
  }
}

}  // namespace
}  // namespace vosperin
