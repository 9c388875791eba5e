#include "platform/linux/terminal/Glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/terminal/RenderedRows.h"

namespace vosperin {
namespace {

struct LinesCase {
  std::string text;  // UTF-8
  AmpersandRule rule;
  std::vector<std::string> lines;
};

const LinesCase kLinesCases[] = {
    // Each of CR, LF, CR LF and LF CR breaks a line once.
    {"a\r\nb", AmpersandRule::kAsItStands, {"a", "b"}},
    {"a\n\rb", AmpersandRule::kAsItStands, {"a", "b"}},
    {"a\rb\nc", AmpersandRule::kAsItStands, {"a", "b", "c"}},
    {"a\r\rb", AmpersandRule::kAsItStands, {"a", "", "b"}},
    {"a\n\nb", AmpersandRule::kAsItStands, {"a", "", "b"}},
    {"a\r\n\r\nb", AmpersandRule::kAsItStands, {"a", "", "b"}},
    {"a\r\n", AmpersandRule::kAsItStands, {"a", ""}},
    {"", AmpersandRule::kAsItStands, {""}},
    // Escape sequences are shown, never sent: no title, no clearing.
    {"\x1b]0;pwned\x07", AmpersandRule::kAsItStands, {"{^[}]0;pwned{^G}"}},
    {"\x1b[2J", AmpersandRule::kAsItStands, {"{^[}[2J"}},
    {"\x7f\b", AmpersandRule::kAsItStands, {"{^?}{^H}"}},
    // A C1 control: some terminals take U+009B for CSI.
    {"\xc2\x9b"
     "2J",
     AmpersandRule::kAsItStands,
     {"{M-^[}2J"}},
    // Tabs stop every eight columns, counted in display width.
    {"a\tb", AmpersandRule::kAsItStands, {"a       b"}},
    {"日本\tx", AmpersandRule::kAsItStands, {"日本    x"}},
    // In the message box "&" stands as it is.
    {"R&D", AmpersandRule::kAsItStands, {"R&D"}},
    // In the error dialog "&" underlines the next character; "&&" is "&".
    {"R&D.txt", AmpersandRule::kAccelerator, {"R_D.txt"}},
    {"a&&b", AmpersandRule::kAccelerator, {"a&b"}},
    {"&&&x", AmpersandRule::kAccelerator, {"&_x"}},
    {"&日本", AmpersandRule::kAccelerator, {"_日本"}},
    {"end&", AmpersandRule::kAccelerator, {"end&"}},
    // A combining mark stays with its character; at the start of a line,
    // where there is none, it is shown on a space.
    {"e\xcc\x81!", AmpersandRule::kAsItStands, {"e\xcc\x81!"}},
    {"\xcc\x81"
     "a\n\xcc\x88",
     AmpersandRule::kAsItStands,
     {" \xcc\x81"
      "a",
      " \xcc\x88"}},
    // Bytes that were not text already arrive as U+FFFD and stay so.
    {"a\xef\xbf\xbd"
     "b",
     AmpersandRule::kAsItStands,
     {"a\xef\xbf\xbd"
      "b"}},
    // A character the terminal cannot show (unassigned U+0378).
    {"a\xcd\xb8"
     "b",
     AmpersandRule::kAsItStands,
     {"a\xef\xbf\xbd"
      "b"}},
};

TEST(GlyphsTest, SplitsLinesAndShowsControlsVisibly) {
  ASSERT_TRUE(kUtf8Locale);
  for (const LinesCase& c : kLinesCases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(c.text));
    EXPECT_EQ(RenderAll(Lines(c.text, c.rule)), c.lines);
  }
}

TEST(GlyphsTest, MeasuresByDisplayWidth) {
  ASSERT_TRUE(kUtf8Locale);
  EXPECT_EQ(RowWidth(Lines("abc")[0]), 3);
  EXPECT_EQ(RowWidth(Lines("日本語")[0]), 6);
  EXPECT_EQ(RowWidth(Lines("ｴﾗｰ")[0]), 3);  // Half-width katakana.
  EXPECT_EQ(RowWidth(Lines("e\xcc\x81")[0]), 1);
  EXPECT_EQ(RowWidth(Lines("\x1b[")[0]), 3);  // "^[" and "[".
}

TEST(GlyphsTest, DecodesUtf8AndReplacesWhatIsNot) {
  ASSERT_TRUE(kUtf8Locale);
  EXPECT_EQ(RowText(Lines("a\xc3\xa9z")[0]), L"a\u00e9z");
  EXPECT_EQ(RowText(Lines("a\xff"
                          "b")[0]),
            L"a\ufffdb");
  EXPECT_EQ(RowText(Lines("\xe6\x97")[0]), L"\ufffd\ufffd");
}

}  // namespace
}  // namespace vosperin
