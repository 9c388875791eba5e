#include "platform/linux/terminal/TerminalText.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cwchar>
#include <string>
#include <vector>

namespace vosperin {
namespace {

// Widths come from the locale, as in the program.
const bool kUtf8Locale = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;

// A row as readable text: a visible control in braces, an underlined
// character after "_", a double-width character as itself.
std::string Render(const GlyphRow& row) {
  std::wstring out;
  for (const Glyph& glyph : row) {
    if (glyph.underlined) out += L'_';
    if (glyph.visible_control)
      out += L"{" + glyph.chars + L"}";
    else
      out += glyph.chars;
  }
  std::string utf8;
  std::mbstate_t state{};
  for (wchar_t c : out) {
    char bytes[MB_LEN_MAX];
    const std::size_t n = std::wcrtomb(bytes, c, &state);
    utf8.append(bytes, n == static_cast<std::size_t>(-1) ? 0 : n);
  }
  return utf8;
}

std::vector<std::string> RenderAll(const std::vector<GlyphRow>& rows) {
  std::vector<std::string> out;
  for (const GlyphRow& row : rows) out.push_back(Render(row));
  return out;
}

std::vector<GlyphRow> Lines(const std::string& utf8,
                            AmpersandRule rule = AmpersandRule::kAsItStands) {
  return TextLines(WideFromUtf8(utf8), rule);
}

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
    // A combining mark stays with its character.
    {"e\xcc\x81!", AmpersandRule::kAsItStands, {"e\xcc\x81!"}},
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

TEST(TerminalTextTest, SplitsLinesAndShowsControlsVisibly) {
  ASSERT_TRUE(kUtf8Locale);
  for (const LinesCase& c : kLinesCases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(c.text));
    EXPECT_EQ(RenderAll(Lines(c.text, c.rule)), c.lines);
  }
}

TEST(TerminalTextTest, StopsAtItsLimits) {
  ASSERT_TRUE(kUtf8Locale);
  TextLimits limits;
  limits.max_lines = 2;
  limits.max_glyphs_per_line = 3;
  // Lines are cut after three glyphs; a third line is not made.
  EXPECT_EQ(RenderAll(TextLines(L"abcdef\r\nxy\r\nz",
                                AmpersandRule::kAsItStands, limits)),
            (std::vector<std::string>{"abc", "xy"}));
  // A tab counts whole toward the cut, each of its spaces a glyph.
  EXPECT_EQ(RenderAll(TextLines(L"\tb\nc", AmpersandRule::kAsItStands, limits)),
            (std::vector<std::string>{"        ", "c"}));
}

TEST(TerminalTextTest, MeasuresByDisplayWidth) {
  ASSERT_TRUE(kUtf8Locale);
  EXPECT_EQ(RowWidth(Lines("abc")[0]), 3);
  EXPECT_EQ(RowWidth(Lines("日本語")[0]), 6);
  EXPECT_EQ(RowWidth(Lines("ｴﾗｰ")[0]), 3);  // Half-width katakana.
  EXPECT_EQ(RowWidth(Lines("e\xcc\x81")[0]), 1);
  EXPECT_EQ(RowWidth(Lines("\x1b[")[0]), 3);  // "^[" and "[".
}

TEST(TerminalTextTest, DecodesUtf8AndReplacesWhatIsNot) {
  EXPECT_EQ(WideFromUtf8("a\xc3\xa9z"), L"a\u00e9z");
  EXPECT_EQ(WideFromUtf8("a\xff"
                         "b"),
            L"a\ufffdb");
  EXPECT_EQ(WideFromUtf8("\xe6\x97"), L"\ufffd\ufffd");
}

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
    // Too narrow for one wide character: it still gets its own row.
    {"日", 1, {"日"}},
    {"", 10, {""}},
};

TEST(TerminalTextTest, WrapsByDisplayWidth) {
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
