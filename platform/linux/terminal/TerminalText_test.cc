#include "platform/linux/terminal/TerminalText.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  return TextLines(utf8, rule);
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

TEST(TerminalTextTest, SplitsLinesAndShowsControlsVisibly) {
  ASSERT_TRUE(kUtf8Locale);
  for (const LinesCase& c : kLinesCases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(c.text));
    EXPECT_EQ(RenderAll(Lines(c.text, c.rule)), c.lines);
  }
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
  ASSERT_TRUE(kUtf8Locale);
  EXPECT_EQ(RowText(Lines("a\xc3\xa9z")[0]), L"a\u00e9z");
  EXPECT_EQ(RowText(Lines("a\xff"
                          "b")[0]),
            L"a\ufffdb");
  EXPECT_EQ(RowText(Lines("\xe6\x97")[0]), L"\ufffd\ufffd");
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
    // Too narrow for a wide character or a control's spelling: a mark in
    // its place, never nothing.
    {"日", 1, {"{?}"}},
    {"a日b", 1, {"a", "{?}", "b"}},
    {"\x1b", 1, {"{?}"}},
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
TEST(TerminalTextTest, LaysOutFromAnyRowAsWhole) {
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

// A line longer than a segment is cut; walked forward from its start or
// back from its end, or found from any byte, it has the same rows, each
// within the width, and together they hold every character once.
TEST(TerminalTextTest, LaysOutLongLinesInSegments) {
  ASSERT_TRUE(kUtf8Locale);
  std::string words, wide;
  for (int i = 0; words.size() < 3 * TextLayout::kSegmentBytes; ++i)
    words += "word" + std::to_string(i % 97) + (i % 7 ? " " : "\t");
  // No space to cut after: cut between two characters.
  while (wide.size() < 2 * TextLayout::kSegmentBytes) wide += "日本語";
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
    // its segment up to it: every row would take long.)
    auto near_cut = [&](std::size_t offset) {
      return offset % TextLayout::kSegmentBytes < 200 ||
             offset % TextLayout::kSegmentBytes >
                 TextLayout::kSegmentBytes - 200;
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

TEST(TerminalTextTest, CountsLinesAsTheyBreak) {
  EXPECT_EQ(LineIndex("").ShownCount(), 1u);
  EXPECT_EQ(LineIndex("a\r\nb\n\rc\rd\ne").ShownCount(), 5u);
  // A break at the end ends the last line; the empty lines before count.
  EXPECT_EQ(LineIndex("a\r\n").ShownCount(), 1u);
  EXPECT_EQ(LineIndex("a\r\r\n\nb\r\n").ShownCount(), 4u);
}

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

TEST(TerminalTextTest, ScrollsWithinTheText) {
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

TEST(TerminalTextTest, PlacesTheScrollThumb) {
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
