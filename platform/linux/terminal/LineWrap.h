// A line of glyphs wrapped to the width of a terminal box: after spaces,
// on either side of a double-width character, and where a row ends for a
// word longer than a row.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_LINEWRAP_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_LINEWRAP_H_

#include <vector>

#include "platform/linux/terminal/Glyphs.h"

namespace vosperin {

/// A row of the text and where it begins.
struct PlacedRow {
  GlyphRow glyphs;
  TextPosition start;
};

/// Wraps one line's glyphs into rows as they come. Lines break after
/// spaces (which are dropped at the break) and on either side of a
/// double-width character; a word longer than a row is broken where the
/// row ends. A row it begins after a break starts with a glyph that is
/// not a space, so laying the text out again from that glyph's place
/// gives the same rows.
class LineWrapper {
 public:
  LineWrapper(int width, TextPosition line_start);

  // Adds the next glyph, read at `at`; the rows it finishes go to `done`.
  void Add(const Glyph& read, TextPosition at, std::vector<PlacedRow>& done);

  // The line's last row; `end` is where the line ends, the start of a last
  // row that has nothing in it.
  PlacedRow Finish(TextPosition end);

 private:
  void FinishRow(std::vector<PlacedRow>& done, PlacedRow next);

  int width_;
  PlacedRow row_;
  std::vector<TextPosition> starts_;  // Of each glyph of row_.
  int used_ = 0;
  // Where in the current row a new row may start; 0 when nowhere.
  std::size_t break_at_ = 0;
  // Spaces are dropped at the start of a row that a wrap began.
  bool after_wrap_ = false;
  bool first_row_ = true;  // Its start is the line's.
};

/// `line` wrapped to rows of at most `width` columns. Lines break after
/// spaces (which are dropped at the break) and on either side of a
/// double-width character; a word longer than a whole row is broken where
/// the row ends, since a terminal cannot scroll it sideways. A glyph wider
/// than a whole row shows as a "?" drawn as a visible control.
/// FIXME: Japanese line-breaking rules (no "。" or "、" at the start of a
/// row) are not applied.
std::vector<GlyphRow> WrapLine(const GlyphRow& line, int width);

/// Every line of `lines` wrapped to `width` columns, in order.
std::vector<GlyphRow> WrapLines(const std::vector<GlyphRow>& lines, int width);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_LINEWRAP_H_
