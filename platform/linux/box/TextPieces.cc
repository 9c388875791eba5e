#include "platform/linux/box/TextPieces.h"

#include <algorithm>
#include <cstring>

#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// Where `text` is cut near byte `grid`: just after the last space in the
// `reach` bytes before `grid`, or else at the start of the UTF-8 character
// at `grid`.
std::size_t CutBefore(std::string_view text, std::size_t grid,
                      std::size_t reach) {
  const std::size_t from = grid - std::min(grid, reach);
  const void* space = memrchr(text.data() + from, ' ', grid - from);
  if (space != nullptr)
    return static_cast<std::size_t>(static_cast<const char*>(space) -
                                    text.data()) +
           1;
  return Utf8CharacterStart(text, grid, from);
}

}  // namespace

TextPieces::TextPieces(const LineIndex& lines, std::size_t piece_bytes,
                       CharacterStart character_start)
    : lines_(lines),
      piece_bytes_(piece_bytes),
      character_start_(character_start) {}

std::size_t TextPieces::PieceCount(std::size_t line) const {
  const std::size_t length = lines_.End(line) - lines_.Start(line);
  return length == 0 ? 1 : (length - 1) / piece_bytes_ + 1;
}

std::size_t TextPieces::CutAt(std::size_t line, std::size_t index) const {
  const std::size_t start = lines_.Start(line);
  if (index == 0) return start;
  // The cut never moves back by more than half a piece, so cuts keep their
  // order and no piece is empty.
  const std::size_t grid = start + index * piece_bytes_;
  const std::size_t reach = piece_bytes_ / 2;
  const std::size_t cut = CutBefore(WholeText(), grid, reach);
  if (character_start_ == nullptr) return cut;
  return character_start_(WholeText(), cut, grid - reach, lines_.End(line));
}

TextPiece TextPieces::PieceOf(std::size_t line, std::size_t index) const {
  TextPiece piece;
  piece.line = line;
  piece.index = index;
  piece.begin = CutAt(line, index);
  piece.end =
      index + 1 < PieceCount(line) ? CutAt(line, index + 1) : lines_.End(line);
  return piece;
}

TextPiece TextPieces::Last() const {
  const std::size_t line = lines_.Count() - 1;
  return PieceOf(line, PieceCount(line) - 1);
}

TextPiece TextPieces::PieceAt(std::size_t offset) const {
  if (offset >= WholeText().size()) return Last();
  return PieceOn(lines_.LineAt(offset), offset);
}

TextPiece TextPieces::PieceOn(std::size_t line, std::size_t offset) const {
  const std::size_t count = PieceCount(line);
  const std::size_t start = lines_.Start(line);
  std::size_t index =
      std::min((std::max(offset, start) - start) / piece_bytes_, count - 1);
  // A piece may begin a little before its place on the grid.
  if (index + 1 < count && offset >= CutAt(line, index + 1)) ++index;
  return PieceOf(line, index);
}

bool TextPieces::Next(TextPiece& piece) const {
  if (piece.index + 1 < PieceCount(piece.line)) {
    piece = PieceOf(piece.line, piece.index + 1);
  } else if (piece.line + 1 < lines_.Count()) {
    piece = PieceOf(piece.line + 1, 0);
  } else {
    return false;
  }
  return true;
}

bool TextPieces::Previous(TextPiece& piece) const {
  if (piece.index > 0) {
    piece = PieceOf(piece.line, piece.index - 1);
  } else if (piece.line > 0) {
    piece = PieceOf(piece.line - 1, PieceCount(piece.line - 1) - 1);
  } else {
    return false;
  }
  return true;
}

}  // namespace vosperin
