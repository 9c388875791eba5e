#include "platform/linux/qt/TextPieces.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/linux/qt/BoxText.h"

namespace vosperin {
namespace {

struct EndCase {
  const char* text;
  std::size_t start;
  std::size_t size;
  std::size_t end;
};

const EndCase kEndCases[] = {
    {"ab\ncd\nef", 0, 5, 3},          // After the last break within the piece.
    {"ab\ncd\nef", 0, 6, 6},          // A break as the piece's last byte.
    {"ab\r\ncd", 0, 3, 3},            // Between CR and LF: the pair is carried.
    {"ab\ncd\nef", 3, 4, 6},          // From a later start.
    {"abcdef", 0, 4, 4},              // No break: cut at the size.
    {"ab\ncd", 0, 9, 5},              // The rest is shorter: the end.
    {"ab\ncd", 3, 2, 5},              // Exactly the rest.
    {"a\xC3\xA9z", 0, 2, 1},          // Not inside "é": back before it.
    {"a\xE2\x82\xACz", 0, 3, 1},      // Nor inside "€".
    {"a\xF0\x9F\x98\x80z", 0, 4, 1},  // Nor inside a character of four.
    {"\xF0\x9F\x98\x80z", 0, 1, 4},   // Forward when backing leaves none.
    {"a\xC3\xA9z", 0, 3, 3},          // A cut after "é" stands.
};

TEST(TextPiecesTest, CutsAfterLineBreaksAndBetweenCharacters) {
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(std::string(c.text)) << " from "
                 << c.start << " size " << c.size);
    EXPECT_EQ(PieceEnd(c.text, c.start, c.size), c.end);
  }
}

// Texts whose pieces, at every piece size, must join to the whole text's
// conversion: each puts a multi-byte character or a line break pair where
// some piece size cuts it.
const char* const kJoinCases[] = {
    "ab\r\ncd",                          // CR LF: one break.
    "ab\n\rcd",                          // LF CR: one break.
    "ab\r\rcd",                          // CR CR: two.
    "ab\n\ncd",                          // LF LF: two.
    "a\r\n\r\nb",                        // Two pairs: one empty line.
    "a\r\n\rb",                          // A pair, then a CR of its own.
    "\r\n\r",                            // Breaks only.
    "x\xC3\xA9y\xE2\x82\xACz",           // "é" and "€" mid-text.
    "\xF0\x9F\x98\x80\xF0\x9F\x98\x81",  // Characters of four bytes.
    "\xE6\x97\xA5\r\n\xE6\x9C\xAC\n\r\xE8\xAA\x9E",  // Japanese, both pairs.
    "",
};

TEST(TextPiecesTest, PiecesJoinToTheWholeTextAtEverySize) {
  for (const char* c : kJoinCases) {
    const std::string text = c;
    const QString whole = WithLineBreaks(QString::fromStdString(text));
    for (std::size_t size = 1; size <= text.size() + 1; ++size) {
      SCOPED_TRACE(testing::Message()
                   << testing::PrintToString(text) << " size " << size);
      TextPieces pieces(text);
      QString joined;
      int count = 0;
      while (!pieces.AtEnd() && count++ <= static_cast<int>(text.size())) {
        const QString piece = pieces.Next(size);
        // No piece splits a character: none needs a replacement.
        EXPECT_FALSE(piece.contains(QChar::ReplacementCharacter))
            << piece.toStdString();
        joined += piece;
      }
      EXPECT_TRUE(pieces.AtEnd());
      EXPECT_EQ(joined, whole);
    }
  }
}

}  // namespace
}  // namespace vosperin
