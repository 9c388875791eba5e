/*
 * Each call finds the piece that holds a position, lays out its rows with a fresh reader and
 * wrapper, and hands them to a lambda that keeps, counts or stops. Going on steps to the next
 * piece's start; going back lays a piece out from its start, as rows are found only forwards. No
 * layout is kept between calls: the caller carries the position.
 */
#include "platform/linux/terminal/TextLayout.h"

#include <algorithm>

namespace vosperin {
namespace {

// Where `piece` begins, as a row start: its column is 0, at a cut too.
TextPosition StartOf(const TextPiece& piece) {
  TextPosition start;
  start.offset = piece.begin;
  start.line = piece.line;
  return start;
}

}  // namespace

TextLayout::TextLayout(const LineIndex& lines, AmpersandRule rule, int width)
    : pieces_(lines, kPieceBytes), rule_(rule), width_(std::max(width, 1)) {}

template <typename Visit>
void TextLayout::LayOutPiece(TextPosition from, Visit visit) const {
  const TextPiece piece = pieces_.PieceOn(from.line, from.offset);
  const bool at_cut = piece.index + 1 < pieces_.PieceCount(piece.line);
  // Cut at the piece's end but not at its start, so that offsets stay those of the whole text.
  GlyphReader reader(pieces_.WholeText().substr(0, piece.end), rule_, from);
  LineWrapper wrapper(width_, from);
  std::vector<PlacedRow> done;
  Glyph glyph;
  TextPosition at;
  bool any = false;
  while (reader.Next(glyph, &at)) {
    wrapper.Add(glyph, at, done);
    for (PlacedRow& row : done)
      if (!visit(row)) return;
    // Set once a row was given, so an empty line still yields its one empty row.
    any = any || !done.empty();
    done.clear();
  }
  PlacedRow last = wrapper.Finish(reader.Position());
  // A space before a cut that wrapped leaves an empty row: the next row
  // begins at the cut, in the next piece.
  if (at_cut && any && last.glyphs.empty()) return;
  visit(last);
}

bool TextLayout::NextPiece(TextPosition& at) const {
  TextPiece piece = pieces_.PieceOn(at.line, at.offset);
  // At the last piece `at` stays as it was.
  if (!pieces_.Next(piece)) return false;
  at = StartOf(piece);
  return true;
}

std::vector<PlacedRow> TextLayout::Rows(TextPosition from,
                                        std::size_t count) const {
  std::vector<PlacedRow> rows;
  while (rows.size() < count) {
    LayOutPiece(from, [&](PlacedRow& row) {
      rows.push_back(std::move(row));
      return rows.size() < count;
    });
    if (!NextPiece(from)) break;
  }
  return rows;
}

std::size_t TextLayout::Forward(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  while (moved < count) {
    bool first = true;
    LayOutPiece(row, [&](PlacedRow& next) {
      if (first) {
        first = false;
        return true;
      }
      // `row` can change here because LayOutPiece took its own copy.
      row = next.start;
      return ++moved < count;
    });
    if (moved == count || !NextPiece(row)) break;
    // Entering the next piece is itself a move: with one row left after `row` and `count` 3, the
    // lambda makes move 1, this 2, and the next pass 3.
    ++moved;
  }
  return moved;
}

std::size_t TextLayout::Back(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  // The starts of the rows of `row`'s piece before it, then of the pieces
  // before, one at a time.
  std::vector<TextPosition> before;
  TextPiece piece = pieces_.PieceOn(row.line, row.offset);
  const std::size_t limit = row.offset;
  LayOutPiece(StartOf(piece), [&](PlacedRow& placed) {
    if (placed.start.offset >= limit) return false;
    before.push_back(placed.start);
    return true;
  });
  while (moved < count) {
    if (before.empty()) {
      if (!pieces_.Previous(piece)) break;
      LayOutPiece(StartOf(piece), [&](PlacedRow& placed) {
        before.push_back(placed.start);
        return true;
      });
    }
    // Never empty here: LayOutPiece gives at least one row a piece.
    row = before.back();
    before.pop_back();
    ++moved;
  }
  return moved;
}

TextPosition TextLayout::RowAt(std::size_t offset) const {
  TextPosition found = StartOf(pieces_.PieceAt(offset));
  LayOutPiece(found, [&](PlacedRow& row) {
    // With rows starting at 0, 7 and 14, offset 9 stops at 14 and leaves 7.
    if (row.start.offset > offset) return false;
    found = row.start;
    return true;
  });
  return found;
}

TextPosition TextLayout::LastRow() const {
  return RowAt(pieces_.WholeText().size());
}

}  // namespace vosperin
