// A UTF-8 text cut into the pieces the box's text view lays out one at a
// time. A piece is a line (lines break at CR, LF, CR LF or LF CR; CR CR and
// LF LF are two breaks), and a line longer than kPieceBytes is cut into
// several: after a space where there is one near the cut, else between two
// characters. The cuts of a line depend on nothing but the line, so any
// piece can be found from any byte without reading what comes before it:
// the view lays out what is in sight, whatever the length of a line.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_
#define VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/box/LineIndex.h"

namespace vosperin {

/// The longest piece, in bytes.
constexpr std::size_t kPieceBytes = 4096;

/// Bytes `begin` to `end` of a text: piece `index` of line `line`. The line
/// break is never part of a piece. (A view may move `begin` and `end`; the
/// line and index still name the piece.)
struct TextPiece {
  std::size_t line = 0;
  std::size_t index = 0;
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const TextPiece& other) const {
    return begin == other.begin && end == other.end;
  }
  bool operator!=(const TextPiece& other) const { return !(*this == other); }
};

class TextPieces {
 public:
  /// Finds the lines of `text`, which must outlive this object. Holds one
  /// offset per line: this is the memory the text costs beyond its bytes.
  explicit TextPieces(std::string_view text);

  /// The bytes of `piece`.
  /// The whole text the pieces are of.
  std::string_view WholeText() const { return text_; }

  std::string_view TextOf(const TextPiece& piece) const {
    return text_.substr(piece.begin, piece.end - piece.begin);
  }

  /// The number of lines: one more than the line breaks.
  std::size_t LineCount() const { return lines_.Count(); }

  TextPiece First() const { return PieceOf(0, 0); }
  TextPiece Last() const;

  /// The piece that holds byte `offset`; a byte of a line break counts for
  /// the line before it, an offset past the end for the last piece.
  TextPiece PieceAt(std::size_t offset) const;

  /// Moves to the piece after (before) `piece`; false, with `piece` left
  /// as it is, at the end (the start) of the text.
  bool Next(TextPiece& piece) const;
  bool Previous(TextPiece& piece) const;

  /// Piece `index` of line `line`, as the cuts make it.
  TextPiece PieceOf(std::size_t line, std::size_t index) const;

 private:
  // Where line `line`'s bytes end, before its line break.
  std::size_t LineEnd(std::size_t line) const;
  // The number of pieces of line `line`.
  std::size_t PieceCount(std::size_t line) const;
  // Where piece `index` of line `line` begins.
  std::size_t CutAt(std::size_t line, std::size_t index) const;

  std::string_view text_;
  LineIndex lines_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_
