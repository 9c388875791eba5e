// The text of a terminal box as rows of character cells: lines broken at CR,
// LF, CR LF and LF CR; control characters made visible so that a file can
// never move the cursor or retitle the terminal; "&" read as an accelerator
// mark where the box asks for it; long lines wrapped by display width, so a
// double-width character (Japanese) counts as two columns.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_

#include <cstddef>
#include <string>
#include <vector>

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

/// UTF-8 as wide characters. Bytes that are not UTF-8 become U+FFFD (the
/// platform layer has already replaced them, so this is a safety net).
std::wstring WideFromUtf8(const std::string& utf8);

/// The text split into its lines. Tabs become spaces up to the next multiple
/// of eight columns; a character the terminal's character set cannot show
/// becomes U+FFFD, or "?" where even that cannot be shown. Uses the
/// locale's wcwidth, so call setlocale first. For short texts (captions,
/// buttons); a box's text goes through TextLayout.
std::vector<GlyphRow> TextLines(const std::wstring& text, AmpersandRule rule);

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

/// A place in a wide text where a row can begin: laying the text out from
/// there gives the same rows as laying it out from its start.
struct TextPosition {
  std::size_t offset = 0;  ///< Wide characters before it.
  int column = 0;          ///< Its column in its line, for tab stops.
  std::size_t line = 0;    ///< Its line, counted from 0.
};

/// The number of lines in `text`, as an editor counts them: a break at the
/// very end ends the last line rather than starting one.
std::size_t CountLines(const std::wstring& text);

/// The text wrapped to `width` columns, as rows numbered from 0, read only
/// as far as asked: showing a screenful anywhere in it costs a screenful
/// and at most `checkpoint_rows` rows more, since the start of every
/// `checkpoint_rows`-th row met is kept. Only counting all rows reads the
/// whole text, once. The text must outlive the layout. Rows are those of
/// WrapLines(TextLines(text, rule), width).
class TextLayout {
 public:
  TextLayout(const std::wstring& text, AmpersandRule rule, int width,
             std::size_t checkpoint_rows = 64);

  /// Up to `count` rows from row `first`; fewer at the end of the text.
  std::vector<GlyphRow> Rows(std::size_t first, std::size_t count);

  /// True when the text has a row numbered `row`.
  bool HasRow(std::size_t row);

  /// Where row `row` begins; past the last row, where the text ends.
  TextPosition RowStart(std::size_t row);

  /// The row that holds the character at `offset`.
  std::size_t RowAt(std::size_t offset);

  /// How many rows the whole text takes.
  std::size_t RowCount();

 private:
  template <typename Visit>
  void LayOutFrom(std::size_t checkpoint, Visit visit);
  void Reach(std::size_t rows);

  const std::wstring& text_;
  const AmpersandRule rule_;
  const int width_;
  const std::size_t checkpoint_rows_;
  std::vector<TextPosition> checkpoints_;  ///< Of rows 0, n, 2n, ...
  std::size_t rows_known_ = 0;
  bool complete_ = false;  ///< rows_known_ is every row.
  TextPosition end_;       ///< Where the text ends, once complete.
};

/// How a key moves the view of a text that does not fit.
enum class ScrollMove { kLineUp, kLineDown, kPageUp, kPageDown, kHome, kEnd };

/// `top` kept within the text: no further than where the last `room` rows
/// fill the view.
std::size_t ClampTop(TextLayout& layout, std::size_t top, std::size_t room);

/// The first row shown after `move`, when `room` rows are shown from `top`.
std::size_t ScrollTop(TextLayout& layout, std::size_t top, std::size_t room,
                      ScrollMove move);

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
