#include "platform/linux/terminal/TerminalText.h"

#include <iconv.h>
#include <wchar.h>

#include <cerrno>

#include "platform/linux/BoxModel.h"

namespace vosperin {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr int kTabStop = 8;
// A cell holds a character and at most this many combining marks.
constexpr std::size_t kMaxCombining = 4;

bool IsSpace(const Glyph& glyph) {
  return !glyph.visible_control && glyph.chars == L" ";
}

// A double-width character: lines may break on either side of it, as
// Japanese text breaks between any two characters.
bool IsWide(const Glyph& glyph) {
  return !glyph.visible_control && glyph.width > 1;
}

void TrimTrailingSpaces(GlyphRow& row) {
  while (!row.empty() && IsSpace(row.back())) row.pop_back();
}

}  // namespace

std::wstring WideFromUtf8(const std::string& utf8) {
  std::wstring wide;
  iconv_t converter = iconv_open("WCHAR_T", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    for (unsigned char c : utf8) wide += c < 0x80 ? c : kReplacement;
    return wide;
  }
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  wchar_t buffer[256];
  while (in_left > 0) {
    char* out = reinterpret_cast<char*>(buffer);
    std::size_t out_left = sizeof buffer;
    const std::size_t done = iconv(converter, &in, &in_left, &out, &out_left);
    wide.append(buffer, (sizeof buffer - out_left) / sizeof(wchar_t));
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A byte that starts no UTF-8 character, or a cut-off sequence at the
    // end: one replacement character for it, then go on after it.
    wide += kReplacement;
    ++in;
    --in_left;
  }
  iconv_close(converter);
  return wide;
}

std::vector<GlyphRow> TextLines(const std::wstring& text, AmpersandRule rule,
                                TextLimits limits) {
  const wchar_t replacement = wcwidth(kReplacement) > 0 ? kReplacement : L'?';
  std::vector<GlyphRow> lines(1);
  int column = 0;  // Of the current line, for tabs.
  bool underline_next = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    GlyphRow& line = lines.back();
    if (IsLineBreak(c)) {
      if (lines.size() >= limits.max_lines) break;
      if (i + 1 < text.size() && IsBreakPair(c, text[i + 1])) ++i;
      lines.emplace_back();
      column = 0;
      underline_next = false;
      continue;
    }
    if (line.size() >= limits.max_glyphs_per_line) continue;
    if (rule == AmpersandRule::kAccelerator && c == L'&') {
      const bool has_next = i + 1 < text.size();
      const Ampersand mark =
          ReadAmpersand(has_next, has_next ? text[i + 1] : 0);
      if (mark == Ampersand::kMarksNext) {
        underline_next = true;
        continue;
      }
      if (mark == Ampersand::kDoubled) ++i;  // "&&" shows as one "&".
    }
    const bool underlined = underline_next;
    underline_next = false;
    if (c == L'\t') {
      for (int n = kTabStop - column % kTabStop; n > 0; --n, ++column)
        line.push_back({L" ", 1, false, underlined});
      continue;
    }
    if (IsControl(c)) {
      const std::string ascii = ControlSpelling(c);
      const std::wstring spelling(ascii.begin(), ascii.end());
      const int width = static_cast<int>(spelling.size());
      line.push_back({spelling, width, true, underlined});
      column += width;
      continue;
    }
    int width = wcwidth(c);
    if (width == 0) {
      // A combining mark joins the character before it; with none before
      // it there is no cell to put it in.
      if (!line.empty() && !line.back().visible_control &&
          line.back().chars.size() <= kMaxCombining)
        line.back().chars += c;
      continue;
    }
    if (width < 0) {
      c = replacement;
      width = wcwidth(c) > 0 ? wcwidth(c) : 1;
    }
    line.push_back({std::wstring(1, c), width, false, underlined});
    column += width;
  }
  return lines;
}

int RowWidth(const GlyphRow& row) {
  int width = 0;
  for (const Glyph& glyph : row) width += glyph.width;
  return width;
}

std::vector<GlyphRow> WrapLine(const GlyphRow& line, int width) {
  if (width < 1) width = 1;
  std::vector<GlyphRow> rows(1);
  int used = 0;
  // Where in the current row a new row may start; 0 when nowhere.
  std::size_t break_at = 0;
  // Spaces are dropped at the start of a row that a wrap began.
  bool after_wrap = false;
  for (const Glyph& glyph : line) {
    if (after_wrap && IsSpace(glyph)) continue;
    after_wrap = false;
    if (used + glyph.width > width && !rows.back().empty()) {
      if (IsSpace(glyph)) {
        TrimTrailingSpaces(rows.back());
        rows.emplace_back();
        used = 0;
        break_at = 0;
        after_wrap = true;
        continue;
      }
      GlyphRow rest;
      GlyphRow& row = rows.back();
      if (break_at > 0) {
        rest.assign(row.begin() + break_at, row.end());
        row.erase(row.begin() + break_at, row.end());
      }
      TrimTrailingSpaces(row);
      rows.push_back(std::move(rest));
      used = RowWidth(rows.back());
      break_at = 0;
      if (used + glyph.width > width && !rows.back().empty()) {
        rows.emplace_back();
        used = 0;
      }
    }
    GlyphRow& row = rows.back();
    if (IsWide(glyph) && !row.empty()) break_at = row.size();
    row.push_back(glyph);
    used += glyph.width;
    if (IsSpace(glyph) || IsWide(glyph)) break_at = row.size();
  }
  return rows;
}

std::vector<GlyphRow> WrapLines(const std::vector<GlyphRow>& lines, int width) {
  std::vector<GlyphRow> rows;
  for (const GlyphRow& line : lines)
    for (GlyphRow& row : WrapLine(line, width)) rows.push_back(std::move(row));
  return rows;
}

std::wstring RowText(const GlyphRow& row) {
  std::wstring text;
  for (const Glyph& glyph : row) text += glyph.chars;
  return text;
}

}  // namespace vosperin
