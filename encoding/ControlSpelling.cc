/*
 * Turns control characters into printable caret spellings, singly or throughout a text.
 */
#include "encoding/ControlSpelling.h"

namespace vosperin {

std::string ControlSpelling(char32_t control) {
  if (control == 0x7F) return "^?";
  // 0x9B - 0x80 + 0x40 is 0x5B, "[", hence "M-^[".
  if (control >= 0x80)
    return std::string("M-^") + static_cast<char>(control - 0x80 + 0x40);
  return std::string("^") + static_cast<char>(control + 0x40);
}

std::string SpelledControls(std::string_view text, bool utf8) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 && IsControl(c)) {
      out += ControlSpelling(c);
    } else if (utf8 && c == 0xC2 && i + 1 < text.size() &&
               IsControl(static_cast<unsigned char>(text[i + 1]))) {
      out += ControlSpelling(static_cast<unsigned char>(text[++i]));
    } else {
      // Without utf8, bytes 0x80 to 0x9F arrive here unchanged, since a code page may use them for
      // characters.
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace vosperin
