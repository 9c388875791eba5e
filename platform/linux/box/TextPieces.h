// A UTF-8 text cut into the pieces a box lays out one at a time. A piece is
// a line (lines break as LineIndex finds them: at CR, LF, CR LF or LF CR),
// and a line longer than a piece is cut into several, on a grid of the
// piece's size from the line's start: each cut moves back to just after
// the last space in the half piece before it, or else to the start of the
// UTF-8 character there, and then to where the box says a character, as
// the reader sees it, begins. The cuts of a line depend on nothing but the
// line, so any piece is found from any byte without reading what comes
// before it: a box lays out what is in sight, whatever the length of a
// line. Both boxes walk their text through this, each with its own piece
// size.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_TEXTPIECES_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_TEXTPIECES_H_

#include <cstddef>
#include <string_view>

#include "platform/linux/box/LineIndex.h"

namespace vosperin {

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

/// Moves `cut`, the start of a UTF-8 character in `text`, back to where a
/// character as the reader sees it begins (a letter and the marks that
/// combine with it, say). It may look at bytes `low` to `high` only, and
/// returns a place from `low` to `cut`.
using CharacterStart = std::size_t (*)(std::string_view text, std::size_t cut,
                                       std::size_t low, std::size_t high);

class TextPieces {
 public:
  /// The pieces of the lines of `lines`, which must outlive this object,
  /// cut on a grid of `piece_bytes` (at least 8, so that a cut can always
  /// reach the start of a character), each cut then moved back by
  /// `character_start` when there is one. A piece is at most one and a half
  /// times `piece_bytes` long, and never empty unless its line is.
  TextPieces(const LineIndex& lines, std::size_t piece_bytes,
             CharacterStart character_start = nullptr);

  /// The whole text the pieces are of.
  std::string_view WholeText() const { return lines_.Text(); }

  /// The bytes of `piece`.
  std::string_view TextOf(const TextPiece& piece) const {
    return WholeText().substr(piece.begin, piece.end - piece.begin);
  }

  /// The number of lines: one more than the line breaks.
  std::size_t LineCount() const { return lines_.Count(); }

  /// The number of pieces of line `line` (an empty line has one).
  std::size_t PieceCount(std::size_t line) const;

  TextPiece First() const { return PieceOf(0, 0); }
  TextPiece Last() const;

  /// The piece that holds byte `offset`; a byte of a line break counts for
  /// the line before it, an offset past the end for the last piece.
  TextPiece PieceAt(std::size_t offset) const;

  /// The piece of line `line` that holds byte `offset`: its first for an
  /// offset before the line, its last for one after it.
  TextPiece PieceOn(std::size_t line, std::size_t offset) const;

  /// Moves to the piece after (before) `piece`; false, with `piece` left
  /// as it is, at the end (the start) of the text.
  bool Next(TextPiece& piece) const;
  bool Previous(TextPiece& piece) const;

  /// Piece `index` of line `line`, as the cuts make it.
  TextPiece PieceOf(std::size_t line, std::size_t index) const;

 private:
  // Where piece `index` of line `line` begins.
  std::size_t CutAt(std::size_t line, std::size_t index) const;

  const LineIndex& lines_;
  const std::size_t piece_bytes_;
  const CharacterStart character_start_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_TEXTPIECES_H_
