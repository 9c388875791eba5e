// A box's text laid out in rows only where asked, a segment at a time, so
// that a move costs what it passes over, whatever the length of the text.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_

#include <cstddef>
#include <vector>

#include "encoding/TextRules.h"
#include "platform/linux/box/LineIndex.h"
#include "platform/linux/terminal/LineWrap.h"

namespace vosperin {

/// The text of `lines` wrapped to `width` columns, laid out only where
/// asked and a segment at a time: a move costs the segments it passes
/// over, whatever the length of the text. A segment is a line, or a part
/// of a line longer than kSegmentBytes: such a line is cut on a grid of
/// kSegmentBytes, each cut moved back to just after a space in the half
/// segment before it, or else to the start of a character. A row begins at
/// each cut, and tab stops count from it, so that a row near the end of a
/// line of megabytes is found without reading the line from its start.
/// Elsewhere rows are those of WrapLines(TextLines(text, rule), width).
/// The index must outlive the layout.
class TextLayout {
 public:
  /// The longest segment, in bytes.
  static constexpr std::size_t kSegmentBytes = 64 * 1024;

  TextLayout(const LineIndex& lines, AmpersandRule rule, int width);

  /// Up to `count` rows from the row that starts at `from`; fewer at the
  /// end of the text.
  std::vector<PlacedRow> Rows(TextPosition from, std::size_t count) const;

  /// Moves `row` (a row start) `count` rows on, or back; stops at the last
  /// (the first) row. Returns how many rows it moved.
  std::size_t Forward(TextPosition& row, std::size_t count) const;
  std::size_t Back(TextPosition& row, std::size_t count) const;

  /// The row that holds byte `offset`.
  TextPosition RowAt(std::size_t offset) const;

  /// The text's last row.
  TextPosition LastRow() const;

 private:
  // Lays out from `from` (a row start) to the end of its segment, giving
  // each row to `visit` until it returns false.
  template <typename Visit>
  void LayOutSegment(TextPosition from, Visit visit) const;
  // Moves `at` to the start of the next segment; false at the last.
  bool NextSegment(TextPosition& at) const;
  std::size_t SegmentCount(std::size_t line) const;
  // Where segment `index` of line `line` begins.
  std::size_t CutAt(std::size_t line, std::size_t index) const;
  TextPosition SegmentStart(std::size_t line, std::size_t index) const;
  // The segment of line `line` that holds byte `offset`.
  std::size_t SegmentAt(std::size_t line, std::size_t offset) const;

  const LineIndex& lines_;
  const AmpersandRule rule_;
  const int width_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_
