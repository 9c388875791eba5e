// The text of a terminal box as rows of character cells: lines broken at CR,
// LF, CR LF and LF CR; control characters made visible so that a file can
// never move the cursor or retitle the terminal; "&" read as an accelerator
// mark where the box asks for it; long lines wrapped by display width, so a
// double-width character (Japanese) counts as two columns.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_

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

/// How much of a text a box can use: it shows no more lines than the screen
/// has rows, nor more of a line than those rows hold. Whatever lies beyond
/// is not turned into glyphs, so a file of many megabytes costs no more
/// than a screenful.
struct TextLimits {
  std::size_t max_lines = static_cast<std::size_t>(-1);
  std::size_t max_glyphs_per_line = static_cast<std::size_t>(-1);
};

/// UTF-8 as wide characters. Bytes that are not UTF-8 become U+FFFD (the
/// platform layer has already replaced them, so this is a safety net).
std::wstring WideFromUtf8(const std::string& utf8);

/// The text split into its lines. Tabs become spaces up to the next multiple
/// of eight columns; a character the terminal's character set cannot show
/// becomes U+FFFD, or "?" where even that cannot be shown. At most
/// `limits.max_lines` lines come back, each cut after
/// `limits.max_glyphs_per_line` glyphs. Uses the locale's wcwidth, so call
/// setlocale first.
std::vector<GlyphRow> TextLines(const std::wstring& text, AmpersandRule rule,
                                TextLimits limits = TextLimits());

/// Columns that `row` takes.
int RowWidth(const GlyphRow& row);

/// `line` wrapped to rows of at most `width` columns. Lines break after
/// spaces (which are dropped at the break) and on either side of a
/// double-width character; a word longer than a whole row is broken where
/// the row ends, since a terminal cannot scroll it sideways.
/// FIXME: Japanese line-breaking rules (no "。" or "、" at the start of a
/// row) are not applied.
std::vector<GlyphRow> WrapLine(const GlyphRow& line, int width);

/// Every line of `lines` wrapped to `width` columns, in order.
std::vector<GlyphRow> WrapLines(const std::vector<GlyphRow>& lines, int width);

/// The row as plain text, each visible control in its ASCII spelling; for
/// tests and for measuring.
std::wstring RowText(const GlyphRow& row);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALTEXT_H_
