// How a control character is shown where it must not act: in a box's text
// or caption, a window title, a line on a terminal. A file's bytes (or a
// variable's) must never move the cursor, retitle the terminal or break a
// title, so each control is spelled as "cat -v" spells it.
#ifndef VOSPERIN_ENCODING_CONTROLSPELLING_H_
#define VOSPERIN_ENCODING_CONTROLSPELLING_H_

#include <string>
#include <string_view>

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

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_CONTROLSPELLING_H_
