#include "platform/linux/qt/TextPieces.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstring>

#include "platform/linux/BoxModel.h"

namespace vosperin {
namespace {

bool IsBreak(char byte) {
  return IsLineBreak(static_cast<unsigned char>(byte));
}

// The second to fourth bytes of a UTF-8 sequence are 10xxxxxx.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A UTF-8 sequence has at most three bytes after its first.
constexpr int kMaxContinuation = 3;

// Where in `data` of `size` bytes the next `byte` is, or `size`.
std::size_t Find(const char* data, std::size_t from, std::size_t size,
                 char byte) {
  const void* found = std::memchr(data + from, byte, size - from);
  return found != nullptr
             ? static_cast<std::size_t>(static_cast<const char*>(found) - data)
             : size;
}

// The bytes looked at around a cut to find where a character ends, marks
// and all: far more than any character but the most contrived takes.
constexpr std::size_t kGraphemeReach = 64;

// `cut` (on a UTF-8 character's start, inside `text`'s bytes `low` to
// `high`) moved back to where a character as the reader sees it begins:
// never between a letter and a mark that combines with it. A run of marks
// longer than kGraphemeReach is cut where it stands.
std::size_t GraphemeStart(const std::string& text, std::size_t cut,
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

TextPieces::TextPieces(const std::string& text) : text_(&text) {
  starts_.push_back(0);
  const char* data = text.data();
  const std::size_t size = text.size();
  // The next CR and the next LF, each found with memchr once.
  std::size_t cr = Find(data, 0, size, '\r');
  std::size_t lf = Find(data, 0, size, '\n');
  while (cr < size || lf < size) {
    std::size_t next = std::min(cr, lf);
    if (next + 1 < size &&
        IsBreakPair(static_cast<unsigned char>(data[next]),
                    static_cast<unsigned char>(data[next + 1])))
      ++next;
    starts_.push_back(next + 1);
    if (cr <= next) cr = Find(data, next + 1, size, '\r');
    if (lf <= next) lf = Find(data, next + 1, size, '\n');
  }
}

std::size_t TextPieces::LineEnd(std::size_t line) const {
  if (line + 1 == starts_.size()) return text_->size();
  std::size_t end = starts_[line + 1];
  // A line holds no CR or LF: what ends it is its break, of one or two.
  while (end > starts_[line] && IsBreak((*text_)[end - 1])) --end;
  return end;
}

std::size_t TextPieces::PieceCount(std::size_t line) const {
  const std::size_t length = LineEnd(line) - starts_[line];
  return length == 0 ? 1 : (length - 1) / kPieceBytes + 1;
}

std::size_t TextPieces::CutAt(std::size_t line, std::size_t index) const {
  const std::size_t start = starts_[line];
  if (index == 0) return start;
  // Cuts lie on a grid of kPieceBytes from the line's start, moved back to
  // just after a space in the half piece before, or else to the start of a
  // character. A cut never moves back by more than half a piece and
  // kGraphemeReach, so cuts keep their order and no piece is empty or
  // longer than kPieceBytes.
  const std::size_t grid = start + index * kPieceBytes;
  const std::size_t from = grid - kPieceBytes / 2;
  // Either way the cut then moves back to the start of a character as it
  // is read, so that a mark is drawn on the letter it belongs to.
  const void* space = memrchr(text_->data() + from, ' ', grid - from);
  std::size_t cut = grid;
  if (space != nullptr) {
    cut = static_cast<std::size_t>(static_cast<const char*>(space) -
                                   text_->data()) +
          1;
  } else {
    for (int i = 0; i < kMaxContinuation && IsContinuation((*text_)[cut]); ++i)
      --cut;
  }
  return GraphemeStart(*text_, cut, from, LineEnd(line));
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
  const std::size_t line = starts_.size() - 1;
  return PieceOf(line, PieceCount(line) - 1);
}

TextPiece TextPieces::PieceAt(std::size_t offset) const {
  if (offset >= text_->size()) return Last();
  const std::size_t line =
      static_cast<std::size_t>(
          std::upper_bound(starts_.begin(), starts_.end(), offset) -
          starts_.begin()) -
      1;
  const std::size_t count = PieceCount(line);
  std::size_t index =
      std::min((offset - starts_[line]) / kPieceBytes, count - 1);
  // The cut may lie a little before its place on the grid.
  if (index + 1 < count && offset >= CutAt(line, index + 1)) ++index;
  return PieceOf(line, index);
}

bool TextPieces::Next(TextPiece& piece) const {
  if (piece.index + 1 < PieceCount(piece.line)) {
    piece = PieceOf(piece.line, piece.index + 1);
  } else if (piece.line + 1 < starts_.size()) {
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
