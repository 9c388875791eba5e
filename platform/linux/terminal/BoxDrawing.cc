#include "platform/linux/terminal/BoxDrawing.h"

#include <curses.h>

#include <string>

namespace vosperin {
namespace {

enum ColorPair : short {
  kErrorPair = 1,
  kQuestionPair,
  kWarningPair,
  kInformationPair,
};

// What each icon looks like: a letter on a coloured ground, as short as the
// pictures on Windows are simple.
struct IconMark {
  BoxIcon icon;
  const wchar_t* mark;
  short foreground;
  short background;
  ColorPair pair;
};

constexpr IconMark kIconMarks[] = {
    {BoxIcon::kError, L" X ", COLOR_WHITE, COLOR_RED, kErrorPair},
    {BoxIcon::kQuestion, L" ? ", COLOR_WHITE, COLOR_BLUE, kQuestionPair},
    {BoxIcon::kWarning, L" ! ", COLOR_BLACK, COLOR_YELLOW, kWarningPair},
    {BoxIcon::kInformation, L" i ", COLOR_WHITE, COLOR_BLUE, kInformationPair},
};

// Puts `glyph` at (`y`, `x`) unless it would pass `limit`; returns the
// column after it, or -1 when it did not fit.
int DrawGlyph(int y, int x, const Glyph& glyph, attr_t attributes, int limit) {
  if (x + glyph.width > limit) return -1;
  if (glyph.underlined) attributes |= A_UNDERLINE;
  if (glyph.visible_control) {
    // The spelling is plain ASCII, one cell per character.
    for (wchar_t c : glyph.chars) {
      const wchar_t one[2] = {c, 0};
      cchar_t cell;
      setcchar(&cell, one, attributes | A_REVERSE, 0, nullptr);
      mvadd_wch(y, x++, &cell);
    }
    return x;
  }
  cchar_t cell;
  setcchar(&cell, glyph.chars.c_str(), attributes, 0, nullptr);
  mvadd_wch(y, x, &cell);
  return x + glyph.width;
}

// Draws `row` from column `x`, only the glyphs that lie wholly between
// `first` and `limit`.
int DrawRow(int y, int x, const GlyphRow& row, attr_t attributes, int limit,
            int first = 0) {
  for (const Glyph& glyph : row) {
    if (x < first) {
      x += glyph.width;
      continue;
    }
    const int next = DrawGlyph(y, x, glyph, attributes, limit);
    if (next < 0) break;
    x = next;
  }
  return x;
}

void DrawFrame(const Placement& place) {
  const int bottom = place.top + place.height - 1;
  const int right = place.left + place.width - 1;
  for (int y = place.top; y <= bottom; ++y)
    mvhline(y, place.left, ' ', place.width);
  // The sides, between the borders the box has.
  const int sides_top = place.top + place.chrome.top_border;
  const int sides = bottom - place.chrome.bottom_border - sides_top + 1;
  mvvline(sides_top, place.left, ACS_VLINE, sides);
  mvvline(sides_top, right, ACS_VLINE, sides);
  if (place.chrome.bottom_border) {
    mvhline(bottom, place.left + 1, ACS_HLINE, place.width - 2);
    mvaddch(bottom, place.left, ACS_LLCORNER);
    mvaddch(bottom, right, ACS_LRCORNER);
  }
  if (!place.chrome.top_border) return;
  mvhline(place.top, place.left + 1, ACS_HLINE, place.width - 2);
  mvaddch(place.top, place.left, ACS_ULCORNER);
  mvaddch(place.top, right, ACS_URCORNER);
  // " Caption " in the top border, cut where the border ends.
  const int limit = right - 1;
  if (place.left + 3 < limit) {
    mvaddch(place.top, place.left + 2, ' ');
    const int end =
        DrawRow(place.top, place.left + 3, place.caption, A_BOLD, limit);
    if (end < limit) mvaddch(place.top, end, ' ');
  }
}

void DrawIcon(const Placement& place, int y, BoxIcon icon) {
  for (const IconMark& mark : kIconMarks) {
    if (mark.icon != icon) continue;
    attr_t attributes = A_BOLD;
    if (has_colors()) {
      init_pair(mark.pair, mark.foreground, mark.background);
      attributes |= COLOR_PAIR(mark.pair);
    } else {
      attributes |= A_REVERSE;
    }
    attron(attributes);
    mvaddnwstr(y, place.icon_left, mark.mark, -1);
    attroff(attributes);
  }
}

// A text that scrolls: the thumb in the right border beside the text rows
// (the border is the track), and which lines are in view in the bottom
// border, as " 25-48/200 " before its last dash.
void DrawScrollMarks(const Placement& place, int text_rows) {
  const int right = place.left + place.width - 1;
  for (int cell = place.thumb.begin; cell < place.thumb.end; ++cell)
    if (cell < text_rows) mvaddch(place.text_top + cell, right, ACS_CKBOARD);
  if (!place.chrome.bottom_border) return;
  const int width = static_cast<int>(place.mark.size());
  const int x = right - 2 - width;
  if (x - 1 <= place.left + 1) return;
  mvaddch(place.top + place.height - 1, x - 1, ' ');
  mvaddnwstr(place.top + place.height - 1, x, place.mark.c_str(), width);
  mvaddch(place.top + place.height - 1, x + width, ' ');
}

// The seconds left before the box closes by itself, as " 5 s " at the start
// of the bottom border (where there is one), clear of the lines in view.
void DrawCountdown(const Placement& place, std::uint32_t seconds_left) {
  if (!place.chrome.bottom_border) return;
  const std::wstring shown = L" " + std::to_wstring(seconds_left) + L" s ";
  const int width = static_cast<int>(shown.size());
  const int x = place.left + 2;
  const int right = place.left + place.width - 1;
  const int end = place.scrolls
                      ? right - 3 - static_cast<int>(place.mark.size())
                      : right - 1;
  if (x + width > end) return;
  mvaddnwstr(place.top + place.height - 1, x, shown.c_str(), width);
}

// The buttons' row, above the bottom border where there is one.
void DrawButtons(const BoxRequest& content, const Placement& place,
                 std::size_t selected) {
  const int button_row =
      place.top + place.height - 1 - place.chrome.bottom_border;
  // Centred; where the row is wider than the box, it starts at the left
  // and moves over so that the selected button is in sight.
  const int first = place.left + 1;
  const int limit = place.left + place.width - 1;
  const int step = place.button_width + place.button_gap;
  int x = place.left + (place.width - place.buttons_width) / 2;
  if (place.buttons_width > limit - first) {
    x = first;
    const int selected_end =
        x + static_cast<int>(selected) * step + place.button_width;
    if (selected_end > limit) x -= selected_end - limit;
  }
  for (std::size_t i = 0; i < content.model.buttons.size(); ++i, x += step) {
    const attr_t attributes = i == selected ? A_REVERSE | A_BOLD : A_NORMAL;
    const GlyphRow& caption = place.button_captions[i];
    const int spare = place.button_width - 2 - RowWidth(caption);
    GlyphRow button = {{L"[", 1, false, false}};
    button.insert(button.end(), spare / 2, {L" ", 1, false, false});
    button.insert(button.end(), caption.begin(), caption.end());
    button.insert(button.end(), spare - spare / 2, {L" ", 1, false, false});
    button.push_back({L"]", 1, false, false});
    attron(attributes);
    DrawRow(button_row, x, button, attributes, limit, first);
    attroff(attributes);
  }
}

}  // namespace

void DrawBox(const BoxRequest& content, const Placement& place,
             std::size_t focused, std::uint32_t seconds_left) {
  erase();
  DrawFrame(place);
  if (seconds_left != 0) DrawCountdown(place, seconds_left);
  const int text_top = place.text_top;
  const int text_end = place.text_end;
  if (text_top < text_end) DrawIcon(place, text_top, content.model.icon);
  int text_rows = 0;
  for (const GlyphRow& row : place.text_rows) {
    const int y = text_top + text_rows;
    if (y >= text_end) break;
    DrawRow(y, place.text_left, row, A_NORMAL, place.text_limit);
    ++text_rows;
  }
  if (place.scrolls) DrawScrollMarks(place, text_rows);
  if (place.chrome.buttons) DrawButtons(content, place, focused);
  refresh();
}

}  // namespace vosperin
