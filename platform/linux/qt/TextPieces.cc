#include "platform/linux/qt/TextPieces.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace vosperin {
namespace {

// The second to fourth bytes of a UTF-8 sequence are 10xxxxxx.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A UTF-8 sequence has at most three bytes after its first.
constexpr int kMaxContinuation = 3;

// The bytes looked at around a cut to find where a character ends, marks
// and all: far more than any character but the most contrived takes.
constexpr std::size_t kGraphemeReach = 64;

// `cut` (on a UTF-8 character's start, inside `text`'s bytes `low` to
// `high`) moved back to where a character as the reader sees it begins:
// never between a letter and a mark that combines with it. A run of marks
// longer than kGraphemeReach is cut where it stands.
std::size_t GraphemeStart(std::string_view text, std::size_t cut,
                          std::size_t low, std::size_t high) {
  std::size_t from = std::max(low, cut - std::min(cut, kGraphemeReach));
  for (int i = 0;
       i < kMaxContinuation && from < cut && IsContinuation(text[from]); ++i)
    ++from;
  std::size_t to = std::min(high, cut + kGraphemeReach);
  for (int i = 0; i < kMaxContinuation && to > cut && to < text.size() &&
                  IsContinuation(text[to]);
       ++i)
    --to;
  const QString before =
      QString::fromUtf8(text.data() + from, static_cast<qsizetype>(cut - from));
  const QString around =
      before +
      QString::fromUtf8(text.data() + cut, static_cast<qsizetype>(to - cut));
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, around);
  graphemes.setPosition(before.size());
  if (graphemes.isAtBoundary()) return cut;
  const qsizetype start = graphemes.toPreviousBoundary();
  if (start <= 0) return cut;
  return from + static_cast<std::size_t>(before.left(start).toUtf8().size());
}

}  // namespace

TextPieces::TextPieces(std::string_view text) : text_(text), lines_(text) {}

std::size_t TextPieces::LineEnd(std::size_t line) const {
  return lines_.End(line);
}

std::size_t TextPieces::PieceCount(std::size_t line) const {
  return lines_.PartCount(line, kPieceBytes);
}

std::size_t TextPieces::CutAt(std::size_t line, std::size_t index) const {
  const std::size_t start = lines_.Start(line);
  if (index == 0) return start;
  // The cut on the grid moves back to just after a space in the half piece
  // before, or else to the start of a character; then, as the text is
  // read, to the start of a character, so that a mark is drawn on the
  // letter it belongs to. It never moves back by more than half a piece
  // and kGraphemeReach, so cuts keep their order and no piece is empty or
  // longer than kPieceBytes.
  const std::size_t from = start + index * kPieceBytes - kPieceBytes / 2;
  return GraphemeStart(text_, lines_.PartStart(line, index, kPieceBytes), from,
                       LineEnd(line));
}

TextPiece TextPieces::PieceOf(std::size_t line, std::size_t index) const {
  TextPiece piece;
  piece.line = line;
  piece.index = index;
  piece.begin = CutAt(line, index);
  piece.end =
      index + 1 < PieceCount(line) ? CutAt(line, index + 1) : LineEnd(line);
  return piece;
}

TextPiece TextPieces::Last() const {
  const std::size_t line = lines_.Count() - 1;
  return PieceOf(line, PieceCount(line) - 1);
}

TextPiece TextPieces::PieceAt(std::size_t offset) const {
  if (offset >= text_.size()) return Last();
  const std::size_t line = lines_.LineAt(offset);
  return PieceOf(
      line, lines_.PartAt(line, offset, kPieceBytes, [&](std::size_t index) {
        return CutAt(line, index);
      }));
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
