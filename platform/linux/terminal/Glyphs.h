// The text of a terminal box as glyphs, a line at a time: lines broken at
// CR, LF, CR LF and LF CR; control characters made visible so that a file
// can never move the cursor or retitle the terminal; "&" read as an
// accelerator mark where the box asks for it; each character measured by
// its display width, so a double-width character (Japanese) counts as two
// columns.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_GLYPHS_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_GLYPHS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/TextRules.h"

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

/// A place in a text where a row can begin: laying the text out from
/// there gives the same rows as laying it out from its start.
struct TextPosition {
  std::size_t offset = 0;  ///< Bytes before it.
  int column = 0;          ///< Its column in its line, for tab stops.
  std::size_t line = 0;    ///< Its line, counted from 0.
};

/// Reads a UTF-8 text a glyph at a time from a known place, a line at a
/// time: the one reading of characters, tabs, controls, "&" marks and
/// combining marks that every layout of the text shares. Uses the
/// locale's wcwidth, so call setlocale first.
class GlyphReader {
 public:
  GlyphReader(std::string_view text, AmpersandRule rule, TextPosition from);

  // The next glyph of the current line, and where reading it began (at its
  // "&" mark, if any); false at the end of the line.
  bool Next(Glyph& glyph, TextPosition* at = nullptr);

  // Goes past the break that ends the current line; false at the end of the
  // text.
  bool NextLine();

  // Where the reader stands, between two glyphs.
  TextPosition Position() const { return next_; }

 private:
  // The character at byte `offset`, and its `length` in bytes.
  wchar_t CharAt(std::size_t offset, std::size_t* length) const;

  // The combining marks after a character join its `glyph`, up to what a
  // cell holds; the rest, and any after a tab or a visible control (no
  // `glyph`), are dropped.
  void TakeMarks(Glyph* glyph);

  bool IsMark(wchar_t c) const;

  const std::string_view text_;
  const AmpersandRule rule_;
  TextPosition next_;
  const wchar_t replacement_;
  int tab_spaces_left_ = 0;  // Of a tab whose first space was read.
  Glyph tab_space_;
  TextPosition tab_at_;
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

/// The row as plain text, each visible control in its ASCII spelling; for
/// tests and for measuring.
std::wstring RowText(const GlyphRow& row);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_GLYPHS_H_
