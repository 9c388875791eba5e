// The text of a terminal box as rows of character cells: lines broken at CR,
// LF, CR LF and LF CR; control characters made visible so that a file can
// never move the cursor or retitle the terminal; "&" read as an accelerator
// mark where the box asks for it; long lines wrapped by display width, so a
// double-width character (Japanese) counts as two columns.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/box/LineIndex.h"

namespace vosperin {

/// What one piece of the text takes on the screen.
struct Glyph {
  /// A printable character followed by its combining marks; or, when
  /// `visible_control` is set, the ASCII spelling of a control character
  /// ("^[", "^?", "M-^["), one cell per character.
  std::wstring chars;
  int width = 1;                 ///< Columns: 0 never, 1 or 2 as wcwidth says.
  bool visible_control = false;  ///< Drawn in reverse video.
  bool underlined = false;       ///< The letter after a single "&".
};

using GlyphRow = std::vector<Glyph>;

/// How "&" in a text is shown.
enum class AmpersandRule {
  kAsItStands,   ///< The message box: "&" is an ordinary character.
  kAccelerator,  ///< The error dialog's label: "&x" underlines x, "&&" is "&".
};

/// The UTF-8 text split into its lines. Bytes that are not UTF-8 show as
/// U+FFFD (the platform layer has already replaced them, so this is a
/// safety net). Tabs become spaces up to the next multiple
/// of eight columns; a character the terminal's character set cannot show
/// becomes U+FFFD, or "?" where even that cannot be shown. Uses the
/// locale's wcwidth, so call setlocale first. For short texts (captions,
/// buttons); a box's text goes through TextLayout.
std::vector<GlyphRow> TextLines(std::string_view utf8, AmpersandRule rule);

/// Columns that `row` takes.
int RowWidth(const GlyphRow& row);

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

/// A place in a text where a row can begin: laying the text out from
/// there gives the same rows as laying it out from its start.
struct TextPosition {
  std::size_t offset = 0;  ///< Bytes before it.
  int column = 0;          ///< Its column in its line, for tab stops.
  std::size_t line = 0;    ///< Its line, counted from 0.
};

/// A row of the text and where it begins.
struct PlacedRow {
  GlyphRow glyphs;
  TextPosition start;
};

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

/// How a key moves the view of a text that does not fit.
enum class ScrollMove { kLineUp, kLineDown, kPageUp, kPageDown, kHome, kEnd };

/// `top` kept within the text: no further than where the last `room` rows
/// fill the view.
TextPosition ClampTop(const TextLayout& layout, TextPosition top,
                      std::size_t room);

/// The first row shown after `move`, when `room` rows are shown from `top`.
TextPosition ScrollTop(const TextLayout& layout, TextPosition top,
                       std::size_t room, ScrollMove move);

/// The cells [begin, end) of a scroll bar `track` cells long that stand for
/// the part of a text of `size` characters from offset `first` to `last`.
/// At least one cell; it touches an end of the track only when the view
/// reaches that end of the text.
struct ScrollThumb {
  int begin = 0;
  int end = 0;
  bool operator==(const ScrollThumb& other) const {
    return begin == other.begin && end == other.end;
  }
};
ScrollThumb ThumbFor(std::size_t first, std::size_t last, std::size_t size,
                     int track);

/// The row as plain text, each visible control in its ASCII spelling; for
/// tests and for measuring.
std::wstring RowText(const GlyphRow& row);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_
