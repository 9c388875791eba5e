/*
 * Lays a text out into wrapped rows one segment at a time, keeping no rows between calls. A reader
 * yields glyphs from a start position, a wrapper gathers them into rows, and each finished row
 * goes to a visitor that can stop the pass early. Moving on, moving back and finding a byte's row
 * are visitors over that one pass, which then step to a neighbouring segment where needed. A
 * position passed in must be a row start, or the breaks would differ from those found from the
 * segment's start.
 */
#include "platform/linux/terminal/TextLayout.h"

#include <algorithm>

namespace vosperin {

// A width of zero or less is raised to one column.
TextLayout::TextLayout(const LineIndex& lines, AmpersandRule rule, int width)
    : lines_(lines), rule_(rule), width_(std::max(width, 1)) {}

std::size_t TextLayout::SegmentCount(std::size_t line) const {
  return lines_.PartCount(line, kSegmentBytes);
}

std::size_t TextLayout::CutAt(std::size_t line, std::size_t index) const {
  return lines_.PartStart(line, index, kSegmentBytes);
}

TextPosition TextLayout::SegmentStart(std::size_t line,
                                      std::size_t index) const {
  // The column stays 0, so tab stops count afresh from a cut.
  TextPosition start;
  start.offset = CutAt(line, index);
  start.line = line;
  return start;
}

std::size_t TextLayout::SegmentAt(std::size_t line, std::size_t offset) const {
  return lines_.PartAt(line, offset, kSegmentBytes,
                       [&](std::size_t index) { return CutAt(line, index); });
}

template <typename Visit>
void TextLayout::LayOutSegment(TextPosition from, Visit visit) const {
  const std::size_t index = SegmentAt(from.line, from.offset);
  const bool at_cut = index + 1 < SegmentCount(from.line);
  const std::size_t end =
      at_cut ? CutAt(from.line, index + 1) : lines_.End(from.line);
  // The text is trimmed only at its end, so offsets still count from the start of the whole text.
  GlyphReader reader(lines_.Text().substr(0, end), rule_, from);
  LineWrapper wrapper(width_, from);
  std::vector<PlacedRow> done;
  Glyph glyph;
  TextPosition at;
  // Set once a row has been given; a segment laid out to its end thus gives at least one row, even
  // if empty.
  bool any = false;
  while (reader.Next(glyph, &at)) {
    wrapper.Add(glyph, at, done);
    for (PlacedRow& row : done)
      if (!visit(row)) return;
    any = any || !done.empty();
    done.clear();
  }
  PlacedRow last = wrapper.Finish(reader.Position());
  // A space before a cut that wrapped leaves an empty row: the next row
  // begins at the cut, in the next segment.
  if (at_cut && any && last.glyphs.empty()) return;
  visit(last);
}

// On failure `at` is left alone, so Forward ends on the last row it reached.
bool TextLayout::NextSegment(TextPosition& at) const {
  const std::size_t index = SegmentAt(at.line, at.offset);
  if (index + 1 < SegmentCount(at.line)) {
    at = SegmentStart(at.line, index + 1);
  } else if (at.line + 1 < lines_.Count()) {
    at = SegmentStart(at.line + 1, 0);
  } else {
    return false;
  }
  return true;
}

std::vector<PlacedRow> TextLayout::Rows(TextPosition from,
                                        std::size_t count) const {
  std::vector<PlacedRow> rows;
  while (rows.size() < count) {
    LayOutSegment(from, [&](PlacedRow& row) {
      rows.push_back(std::move(row));
      return rows.size() < count;
    });
    if (!NextSegment(from)) break;
  }
  return rows;
}

std::size_t TextLayout::Forward(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  while (moved < count) {
    bool first = true;
    // The first row visited is `row` itself and is not counted. With "abcdefghij" at width 4, two
    // moves from 0 visit 4, then 8, and stop.
    LayOutSegment(row, [&](PlacedRow& next) {
      if (first) {
        first = false;
        return true;
      }
      row = next.start;
      return ++moved < count;
    });
    // Entering the next segment is itself a move of one row, so it must not happen once `count` is
    // reached.
    if (moved == count || !NextSegment(row)) break;
    ++moved;
  }
  return moved;
}

// Rows can only be laid out forwards, so the starts before `row` are collected and taken from the
// end.
std::size_t TextLayout::Back(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  // The starts of the rows of `row`'s segment before it, then of the
  // segments before, one at a time.
  std::vector<TextPosition> before;
  std::size_t line = row.line;
  std::size_t index = SegmentAt(line, row.offset);
  const std::size_t limit = row.offset;
  LayOutSegment(SegmentStart(line, index), [&](PlacedRow& placed) {
    if (placed.start.offset >= limit) return false;
    before.push_back(placed.start);
    return true;
  });
  while (moved < count) {
    if (before.empty()) {
      if (index > 0) {
        --index;
      } else if (line > 0) {
        --line;
        // An earlier line is entered at its last segment, the one nearest to `row`.
        index = SegmentCount(line) - 1;
      } else {
        break;
      }
      LayOutSegment(SegmentStart(line, index), [&](PlacedRow& placed) {
        before.push_back(placed.start);
        return true;
      });
    }
    row = before.back();
    before.pop_back();
    ++moved;
  }
  return moved;
}

TextPosition TextLayout::RowAt(std::size_t offset) const {
  const std::size_t line = lines_.LineAt(offset);
  TextPosition found = SegmentStart(line, SegmentAt(line, offset));
  LayOutSegment(found, [&](PlacedRow& row) {
    // Keeps the last start not beyond `offset`: with rows at 0, 4 and 8, byte 5 gives 4.
    if (row.start.offset > offset) return false;
    found = row.start;
    return true;
  });
  return found;
}

TextPosition TextLayout::LastRow() const { return RowAt(lines_.Text().size()); }

}  // namespace vosperin
