// How a text reads wherever it is shown: in a box's text or caption, a
// window title, a line on a terminal or standard error. Lines break at CR
// and LF; a control character is shown by its spelling, never let act (a
// file's bytes, or a variable's, must never move the cursor, retitle the
// terminal or break a title, so each control is spelled as "cat -v" spells
// it); and in a label "&" marks the letter after it. Both boxes and
// standard error read a text by these rules and by no other.
#ifndef VOSPERIN_ENCODING_TEXTRULES_H_
#define VOSPERIN_ENCODING_TEXTRULES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vosperin {

/// The C0 controls, DEL and the C1 controls: a file's text must never drive
/// the terminal, so the boxes show them by their spelling.
constexpr bool IsControl(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

/// The caret spelling that "cat -v" uses for a control: ESC is "^[", DEL
/// "^?", and the C1 control 0x9B (a one-byte CSI on some terminals) "M-^[".
std::string ControlSpelling(char32_t control);

/// `text` with every control spelled: the C0 controls and DEL of any ASCII
/// based text, and, where the text is UTF-8, the C1 controls (U+0080 to
/// U+009F, which UTF-8 writes as 0xC2 0x80 to 0xC2 0x9F).
std::string SpelledControls(std::string_view text, bool utf8);

/// CR and LF break a line.
constexpr bool IsLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }

/// CR LF and LF CR are one break; CR CR and LF LF are two.
constexpr bool IsBreakPair(char32_t first, char32_t second) {
  return IsLineBreak(first) && IsLineBreak(second) && first != second;
}

/// What a "&" in a label does.
enum class Ampersand {
  kShown,      ///< The last character of the text: it marks nothing.
  kDoubled,    ///< "&&": one "&" is shown.
  kMarksNext,  ///< Not shown; the character after it is underlined.
};

/// How a "&" reads, given whether a character follows it and which. As the
/// Windows box draws a label, a "&" needs a character after it to mark, so
/// the last "&" of a text is shown as it stands.
constexpr Ampersand ReadAmpersand(bool has_next, char32_t next) {
  if (!has_next) return Ampersand::kShown;
  return next == U'&' ? Ampersand::kDoubled : Ampersand::kMarksNext;
}

/// How "&" in a text is shown.
enum class AmpersandRule {
  kAsItStands,   ///< The message box: "&" is an ordinary character.
  kAccelerator,  ///< A label: "&x" underlines x, "&&" is "&".
};

/// A character of a text as it is shown.
struct ShownCharacter {
  std::size_t at = 0;       ///< Where its bytes begin in the text.
  std::size_t length = 0;   ///< Its bytes: 1 for a byte that is no UTF-8.
  char32_t code_point = 0;  ///< U+FFFD for a byte that is no UTF-8.
  bool underlined = false;  ///< A "&" before it marks it.
};

/// Reads a UTF-8 text a character at a time as it is shown: the one walk
/// over "&" marks. Under AmpersandRule::kAccelerator each "&" is read by
/// ReadAmpersand (a "&" that marks is not shown and "&&" shows one "&");
/// under kAsItStands every character stands as it is.
class ShownCharacters {
 public:
  ShownCharacters(std::string_view text, AmpersandRule rule,
                  std::size_t from = 0)
      : text_(text), rule_(rule), next_(from) {}

  /// The next character shown; false at the end of the text.
  bool Next(ShownCharacter& shown);

 private:
  std::string_view text_;
  AmpersandRule rule_;
  std::size_t next_;
};

/// What a label shows of `text`, each "&" read by ReadAmpersand; everything
/// else shows as it stands. `underlined` gets the byte offsets, in the
/// result, of the characters that are underlined.
std::string WithAcceleratorMarks(std::string_view text,
                                 std::vector<std::size_t>* underlined);

/// A label's text without its "&" marks, as it is shown and copied.
std::string WithoutAccelerator(std::string_view label);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_TEXTRULES_H_
