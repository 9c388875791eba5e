#include "platform/linux/box/TextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Utf8.h"
#include "platform/linux/box/WalkedPieces.h"

namespace vosperin {
namespace {

// A box's own idea of a character: a letter and the U+0301 (combining
// acute accent, "\xCC\x81") after it are one.
std::size_t BeforeAcutes(std::string_view text, std::size_t cut,
                         std::size_t low, std::size_t) {
  while (cut > low && text.compare(cut, 2, "\xCC\x81") == 0)
    cut = Utf8CharacterStart(text, cut - 1, low);
  return cut;
}

// A hook that takes every cut as far back as it may.
std::size_t AsFarAsLow(std::string_view, std::size_t, std::size_t low,
                       std::size_t) {
  return low;
}

using Pieces = std::vector<std::vector<std::string>>;  // Each line's.

struct CutCase {
  const char* what;
  std::string text;
  Pieces pieces;
  CharacterStart character_start = nullptr;
};

// Cut every 8 bytes, give or take: the reach back for a space is 4.
constexpr std::size_t kBytes = 8;

const CutCase kCutCases[] = {
    {"empty text", "", {{""}}},
    {"CR, LF, CR LF, LF CR each break once",
     "a\rb\nc\r\nd\n\re",
     {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
    {"CR CR and LF LF break twice",
     "a\r\rb\n\nc",
     {{"a"}, {""}, {"b"}, {""}, {"c"}}},
    {"LF CR then LF", "a\n\r\nb", {{"a"}, {""}, {"b"}}},
    {"a break at the end leaves an empty line", "a\r\n", {{"a"}, {""}}},
    {"breaks alone", "\r\n\r", {{""}, {""}, {""}}},
    {"a line of a piece's length is one piece", "abcdefgh", {{"abcdefgh"}}},
    {"one byte more is two", "abcdefghi", {{"abcdefgh", "i"}}},
    {"a long line among short ones",
     "ab\r\nabcdefghij\nxy",
     {{"ab"}, {"abcdefgh", "ij"}, {"xy"}}},
    // A piece may be half as long again as the grid's step.
    {"cut after the last space in half a piece",
     "aa bb cc dd ee ff",
     {{"aa bb ", "cc dd ee ", "ff"}}},
    {"a space just before the grid", "abcdefg hij", {{"abcdefg ", "hij"}}},
    {"a space on the grid is not looked at",
     "abcdefgh ij",
     {{"abcdefgh", " ij"}}},
    {"a space out of reach", "a bcdefghijk", {{"a bcdefg", "hijk"}}},
    {"characters of two bytes",
     "a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
     {{"a\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}}},
    // U+1F600, a face, in four bytes: the grid on its last.
    {"three bytes back to a character's start",
     "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
     {{"a\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}}},
    {"stray continuation bytes: three back, no more",
     std::string(12, '\x80'),
     {{std::string(5, '\x80'), std::string(7, '\x80')}}},
    {"the box's hook keeps a mark with its letter",
     "abcdefge\xCC\x81xy",
     {{"abcdefg", "e\xCC\x81xy"}},
     BeforeAcutes},
    {"without it the mark begins a piece",
     "abcdefge\xCC\x81xy",
     {{"abcdefge", "\xCC\x81xy"}}},
    {"a hook goes back half a piece at most",
     "abcdefghijklmnopqrst",
     {{"abcd", "efghijkl", "mnopqrst"}},
     AsFarAsLow},
};

// Walked forward or back, or found from any byte, a text has the pieces
// its cuts make.
TEST(TextPiecesTest, CutsLongLinesNearTheGrid) {
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(c.what);
    const LineIndex lines(c.text);
    const TextPieces pieces(lines, kBytes, c.character_start);
    ASSERT_EQ(pieces.LineCount(), c.pieces.size());
    Pieces walked;
    for (const TextPiece& piece : WalkedPieces(pieces)) {
      if (walked.size() <= piece.line) walked.resize(piece.line + 1);
      EXPECT_EQ(piece.index, walked[piece.line].size()) << piece.begin;
      EXPECT_EQ(pieces.PieceOf(piece.line, piece.index), piece);
      walked[piece.line].emplace_back(pieces.TextOf(piece));
    }
    EXPECT_EQ(walked, c.pieces);
    for (std::size_t line = 0; line < c.pieces.size(); ++line)
      EXPECT_EQ(pieces.PieceCount(line), c.pieces[line].size()) << line;
  }
}

// A piece is found on its line from any byte, and from bytes off the line:
// the line's first piece before it, its last after it.
TEST(TextPiecesTest, FindsAPieceOnItsLine) {
  const std::string text = "abc\r\nabcdefghij\r\nxyz";
  const LineIndex lines(text);
  const TextPieces pieces(lines, kBytes);
  EXPECT_EQ(pieces.PieceOn(1, 0), pieces.PieceOf(1, 0));
  EXPECT_EQ(pieces.PieceOn(1, text.size()), pieces.PieceOf(1, 1));
  EXPECT_EQ(pieces.PieceOn(2, 0), pieces.PieceOf(2, 0));
}

}  // namespace
}  // namespace vosperin
