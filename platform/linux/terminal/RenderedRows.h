// What the terminal text's tests share: glyphs rendered as readable text.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_RENDEREDROWS_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_RENDEREDROWS_H_

#include <climits>
#include <clocale>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/linux/terminal/Glyphs.h"

namespace vosperin {

// Widths come from the locale, as in the program.
inline const bool kUtf8Locale = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;

// A row as readable text: a visible control in braces, an underlined
// character after "_", a double-width character as itself.
inline std::string Render(const GlyphRow& row) {
  std::wstring out;
  for (const Glyph& glyph : row) {
    if (glyph.underlined) out += L'_';
    if (glyph.visible_control)
      out += L"{" + glyph.chars + L"}";
    else
      out += glyph.chars;
  }
  std::string utf8;
  std::mbstate_t state{};
  for (wchar_t c : out) {
    char bytes[MB_LEN_MAX];
    const std::size_t n = std::wcrtomb(bytes, c, &state);
    utf8.append(bytes, n == static_cast<std::size_t>(-1) ? 0 : n);
  }
  return utf8;
}

inline std::vector<std::string> RenderAll(const std::vector<GlyphRow>& rows) {
  std::vector<std::string> out;
  for (const GlyphRow& row : rows) out.push_back(Render(row));
  return out;
}

inline std::vector<GlyphRow> Lines(
    const std::string& utf8, AmpersandRule rule = AmpersandRule::kAsItStands) {
  return TextLines(utf8, rule);
}

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_RENDEREDROWS_H_
