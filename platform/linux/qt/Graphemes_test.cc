#include "platform/linux/qt/Graphemes.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "encoding/Utf8.h"
#include "platform/linux/box/WalkedPieces.h"
#include "platform/linux/qt/ScrollingText.h"

namespace vosperin {
namespace {

std::string Repeat(const std::string& part, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

struct PieceCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
  bool cuts_after_spaces;  // Every piece but a line's last ends in a space.
};

const std::string kWords = Repeat("word ", 3000);
const std::string kLetters = std::string(2 * kPieceBytes + 5, 'x');
// "é" has two bytes and "😀" four: the grid falls inside some of them.
const std::string kAccents = "a" + Repeat("\xC3\xA9", kPieceBytes + 7);
const std::string kFaces = "ab" + Repeat("\xF0\x9F\x98\x80", kPieceBytes / 2);
// U+0301, the combining acute accent, belongs to the letter before it: on
// the grid, and after spaces, where a piece would otherwise begin.
const std::string kMarkOnGrid =
    std::string(kPieceBytes - 1, 'a') + "e\xCC\x81" + std::string(99, 'b');
const std::string kMarksAfterSpaces = Repeat("ab \xCC\x81", 2000);

// Whether `bytes` begin with a mark that combines with what is before it.
bool BeginsWithMark(std::string_view bytes) {
  const QString text = QString::fromUtf8(
      bytes.data(),
      static_cast<qsizetype>(std::min<std::size_t>(bytes.size(), 4)));
  return !text.isEmpty() && text[0].isMark();
}

const PieceCase kPieceCases[] = {
    {"empty text", "", {""}, false},
    {"CR, LF, CR LF, LF CR each break once",
     "a\rb\nc\r\nd\n\re",
     {"a", "b", "c", "d", "e"},
     false},
    {"CR CR and LF LF break twice",
     "a\r\rb\n\nc",
     {"a", "", "b", "", "c"},
     false},
    {"LF CR then LF", "a\n\r\nb", {"a", "", "b"}, false},
    {"a break at the end leaves an empty line", "a\r\n", {"a", ""}, false},
    {"breaks alone", "\r\n\r", {"", "", ""}, false},
    {"a line of words", kWords + "\r\nend", {kWords, "end"}, true},
    {"a word longer than two pieces", kLetters, {kLetters}, false},
    {"characters of two bytes", kAccents, {kAccents}, false},
    {"characters of four bytes", "x\n" + kFaces, {"x", kFaces}, false},
    {"a combining mark on the grid", kMarkOnGrid, {kMarkOnGrid}, false},
    {"combining marks after spaces",
     kMarksAfterSpaces,
     {kMarksAfterSpaces},
     false},
};

// The desktop box's text in pieces of kPieceBytes, each cut moved to where
// a character as Qt reads it begins.
TEST(GraphemesTest, CutsLinesIntoBoundedPiecesFoundFromAnyByte) {
  for (const PieceCase& c : kPieceCases) {
    SCOPED_TRACE(c.what);
    const LineIndex lines(c.text);
    const TextPieces pieces(lines, kPieceBytes, GraphemeStart);
    ASSERT_EQ(pieces.LineCount(), c.lines.size());

    // Forward from the first piece: the lines, in pieces no longer than
    // kPieceBytes that never begin inside a character, nor between a
    // character and a mark that combines with it.
    const std::vector<TextPiece> walked = WalkedPieces(pieces);
    std::vector<std::string> shown(c.lines.size());
    for (const TextPiece& piece : walked) {
      const std::string_view bytes = pieces.TextOf(piece);
      EXPECT_LE(bytes.size(), kPieceBytes);
      EXPECT_TRUE(bytes.empty() ||
                  !IsUtf8Continuation(static_cast<unsigned char>(bytes[0])))
          << piece.begin;
      EXPECT_FALSE(piece.index > 0 && BeginsWithMark(bytes)) << piece.begin;
      ASSERT_LT(piece.line, shown.size());
      shown[piece.line] += bytes;
    }
    EXPECT_EQ(shown, c.lines);

    for (std::size_t i = 0; i + 1 < walked.size(); ++i) {
      if (c.cuts_after_spaces && walked[i].line == walked[i + 1].line) {
        EXPECT_EQ(c.text[walked[i].end - 1], ' ') << walked[i].end;
      }
    }
  }
}

}  // namespace
}  // namespace vosperin
