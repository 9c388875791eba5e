// A box's text laid out in rows only where asked, a piece at a time, so
// that a move costs what it passes over, whatever the length of the text.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_

#include <cstddef>
#include <vector>

#include "encoding/TextRules.h"
#include "platform/linux/box/LineIndex.h"
#include "platform/linux/box/TextPieces.h"
#include "platform/linux/terminal/LineWrap.h"

namespace vosperin {

/// The text of `lines` wrapped to `width` columns, laid out only where
/// asked and a piece at a time (see TextPieces): a move costs the pieces it
/// passes over, whatever the length of the text. A line longer than
/// kPieceBytes is cut into pieces; a row begins at each cut, and tab stops
/// count from it, so that a row near the end of a line of megabytes is
/// found without reading the line from its start. Elsewhere rows are those
/// of WrapLines(TextLines(text, rule), width). The index must outlive the
/// layout.
class TextLayout {
 public:
  /// A long line is cut every this many bytes, give or take.
  static constexpr std::size_t kPieceBytes = 64 * 1024;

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
  // Lays out from `from` (a row start) to the end of its piece, giving each
  // row to `visit` until it returns false.
  template <typename Visit>
  void LayOutPiece(TextPosition from, Visit visit) const;
  // Moves `at` to the start of the next piece; false at the last.
  bool NextPiece(TextPosition& at) const;

  const TextPieces pieces_;
  const AmpersandRule rule_;
  const int width_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TEXTLAYOUT_H_
