#include "platform/linux/terminal/Glyphs.h"

#include <wchar.h>

#include "encoding/Utf8.h"

namespace vosperin {
namespace {

constexpr wchar_t kReplacement = kReplacementCharacter;
constexpr int kTabStop = 8;
// A cell holds a character and at most this many combining marks.
constexpr std::size_t kMaxCombining = 4;

}  // namespace

GlyphReader::GlyphReader(std::string_view text, AmpersandRule rule,
                         TextPosition from)
    : text_(text),
      rule_(rule),
      next_(from),
      replacement_(wcwidth(kReplacement) > 0 ? kReplacement : L'?') {}

bool GlyphReader::Next(Glyph& glyph, TextPosition* at) {
  if (tab_spaces_left_ > 0) {
    --tab_spaces_left_;
    ++next_.column;
    glyph = tab_space_;
    if (at) *at = tab_at_;
    return true;
  }
  const TextPosition start = next_;
  std::size_t& i = next_.offset;
  ShownCharacter shown;
  if (!ShownCharacters(text_, rule_, i).Next(shown)) return false;
  wchar_t c = static_cast<wchar_t>(shown.code_point);
  const bool underlined = shown.underlined;
  // A line break ends the line, a "&" before it gone.
  if (IsLineBreak(c)) {
    i = shown.at;
    return false;
  }
  i = shown.at + shown.length;
  if (at) *at = start;
  if (c == L'\t') {
    // Spaces up to the next tab stop, the first one now.
    glyph = {L" ", 1, false, underlined};
    tab_spaces_left_ = kTabStop - next_.column % kTabStop - 1;
    ++next_.column;
    tab_space_ = glyph;
    tab_at_ = start;
    // A tab's spaces stay plain spaces, so that a row never begins
    // inside a tab.
    TakeMarks(nullptr);
    return true;
  }
  if (IsControl(c)) {
    const std::string ascii = ControlSpelling(c);
    const std::wstring spelling(ascii.begin(), ascii.end());
    const int width = static_cast<int>(spelling.size());
    glyph = {spelling, width, true, underlined};
    next_.column += width;
    TakeMarks(nullptr);
    return true;
  }
  int width = wcwidth(c);
  if (width == 0) {
    // A combining mark with no character before it (at the start of a
    // line) is shown on a space, as a lone mark is printed.
    glyph = {std::wstring(1, L' ') + c, 1, false, underlined};
    next_.column += 1;
    TakeMarks(&glyph);
    return true;
  }
  if (width < 0) {
    c = replacement_;
    width = wcwidth(c) > 0 ? wcwidth(c) : 1;
  }
  glyph = {std::wstring(1, c), width, false, underlined};
  next_.column += width;
  TakeMarks(&glyph);
  return true;
}

bool GlyphReader::NextLine() {
  std::size_t& i = next_.offset;
  if (i >= text_.size()) return false;
  if (i + 1 < text_.size() &&
      IsBreakPair(static_cast<unsigned char>(text_[i]),
                  static_cast<unsigned char>(text_[i + 1])))
    ++i;
  ++i;
  next_.column = 0;
  ++next_.line;
  return true;
}

wchar_t GlyphReader::CharAt(std::size_t offset, std::size_t* length) const {
  return static_cast<wchar_t>(
      DecodeUtf8(reinterpret_cast<const unsigned char*>(text_.data()) + offset,
                 text_.size() - offset, length));
}

void GlyphReader::TakeMarks(Glyph* glyph) {
  std::size_t& i = next_.offset;
  while (i < text_.size()) {
    std::size_t length = 0;
    const wchar_t c = CharAt(i, &length);
    if (!IsMark(c)) return;
    if (glyph && glyph->chars.size() <= kMaxCombining) glyph->chars += c;
    i += length;
  }
}

bool GlyphReader::IsMark(wchar_t c) const {
  return !IsControl(c) &&
         !(rule_ == AmpersandRule::kAccelerator && c == L'&') &&
         wcwidth(c) == 0;
}

std::vector<GlyphRow> TextLines(std::string_view utf8, AmpersandRule rule) {
  GlyphReader reader(utf8, rule, TextPosition());
  std::vector<GlyphRow> lines(1);
  for (;;) {
    Glyph glyph;
    while (reader.Next(glyph)) lines.back().push_back(std::move(glyph));
    if (!reader.NextLine()) return lines;
    lines.emplace_back();
  }
}

int RowWidth(const GlyphRow& row) {
  int width = 0;
  for (const Glyph& glyph : row) width += glyph.width;
  return width;
}

std::wstring RowText(const GlyphRow& row) {
  std::wstring text;
  for (const Glyph& glyph : row) text += glyph.chars;
  return text;
}

}  // namespace vosperin
