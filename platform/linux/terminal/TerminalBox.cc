#include "platform/linux/terminal/TerminalBox.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <memory>
#include <optional>

#include "platform/Platform.h"
#include "platform/linux/terminal/KeyDecoding.h"
#include "platform/linux/terminal/TerminalSession.h"

namespace vosperin {
namespace {

// Columns between the frame and the text, on either side.
constexpr int kPadding = 1;
// The icon mark (three cells) and the gap after it.
constexpr int kIconWidth = 3;
constexpr int kIconGap = 2;
// Spaces between two buttons, and inside a button around its caption; when
// the buttons do not fit, they close up to the compact spacing.
constexpr int kButtonGap = 2;
constexpr int kButtonInset = 1;
constexpr int kCompactButtonGap = 1;
constexpr int kCompactButtonInset = 0;
// The error dialog's label never gets narrower than this.
constexpr int kMinLabelWidth = 20;
constexpr wchar_t kRedrawKey = 12;  // Ctrl+L, as in other terminal programs.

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

// The rows of the box around its text: the frame, a blank row above and
// below the text, and the buttons' row. On a screen too low for all of
// them and a row of text they go one by one, so that a row of text stays in
// sight: the blank rows, then the top border (the caption), then the
// bottom border (where the view is, the seconds left), then the buttons'
// row; the buttons still answer their keys unseen.
struct Chrome {
  int least_height;  // The lowest screen it is for.
  bool top_border;
  bool bottom_border;
  bool buttons;
  int gap;  // Blank rows above and below the text.

  int Rows() const { return top_border + bottom_border + buttons + 2 * gap; }
};

constexpr Chrome kChromes[] = {
    {6, true, true, true, 1},     // All of it.
    {4, true, true, true, 0},     // No blank rows.
    {3, false, true, true, 0},    // No caption.
    {2, false, false, true, 0},   // The text and the buttons.
    {0, false, false, false, 0},  // The text alone.
};

const Chrome& ChromeFor(int screen_height) {
  for (const Chrome& chrome : kChromes)
    if (screen_height >= chrome.least_height) return chrome;
  return kChromes[std::size(kChromes) - 1];
}

// The box's text laid out at the box's width, and the part of it in view.
// Laid out again when the width changes, keeping the same text at the top.
// Only the rows in view are laid out: the top row is held as a place in the
// text, so that no move needs the rows before it counted.
class TextView {
 public:
  TextView(std::string_view text, AmpersandRule rule)
      : lines_(text), rule_(rule), shown_lines_(lines_.ShownCount()) {}

  // Lays the text out `width` columns wide for a view `room` rows high.
  void Fit(int width, int room) {
    const std::size_t new_room = static_cast<std::size_t>(std::max(room, 1));
    if (!layout_ || width != width_) {
      const std::size_t offset = layout_ ? top_.offset : 0;
      layout_ = std::make_unique<TextLayout>(lines_, rule_, width);
      width_ = width;
      top_ = layout_->RowAt(offset);
      room_ = 0;
    }
    if (new_room != room_) {
      room_ = new_room;
      TextPosition probe;
      scrolls_ = layout_->Forward(probe, room_) == room_;
    }
    top_ = ClampTop(*layout_, top_, room_);
  }

  // True when the text has more rows than the view.
  bool Scrolls() const { return scrolls_; }

  void Scroll(ScrollMove move) {
    top_ = ScrollTop(*layout_, top_, room_, move);
  }

  // The rows in view, and the start of the row after them when there is
  // one.
  std::vector<PlacedRow> Rows() const { return layout_->Rows(top_, room_ + 1); }

  // Which of the text's lines are in view, of how many: "25-48/200". The
  // empty row after a break at the end is no line of its own.
  std::wstring Mark(const std::vector<PlacedRow>& rows) const {
    const std::size_t shown = std::min(rows.size(), room_);
    const std::size_t first = std::min(top_.line + 1, shown_lines_);
    const std::size_t last =
        shown == 0 ? first
                   : std::min(rows[shown - 1].start.line + 1, shown_lines_);
    std::wstring mark = std::to_wstring(first);
    if (last != first) mark += L"-" + std::to_wstring(last);
    return mark + L"/" + std::to_wstring(shown_lines_);
  }

  // The scroll bar's thumb on a track of `track` cells.
  ScrollThumb Thumb(const std::vector<PlacedRow>& rows, int track) const {
    const std::size_t size = lines_.Text().size();
    const std::size_t last =
        rows.size() > room_ ? rows[room_].start.offset : size;
    return ThumbFor(top_.offset, last, size, track);
  }

 private:
  const LineIndex lines_;
  const AmpersandRule rule_;
  const std::size_t shown_lines_;
  std::unique_ptr<TextLayout> layout_;
  int width_ = 0;
  TextPosition top_;  // Where the row shown first begins.
  std::size_t room_ = 0;
  bool scrolls_ = false;
};

// Where things go on the screen for the current size.
struct Placement {
  int top = 0, left = 0, height = 0, width = 0;
  Chrome chrome = kChromes[0];
  int text_top = 0;                 // Screen row of the text's first row,
  int text_end = 0;                 // and of the row after its last.
  int text_left = 0;                // Screen column of the text.
  std::vector<GlyphRow> text_rows;  // The rows in view.
  bool scrolls = false;             // The text has more rows than fit.
  ScrollThumb thumb;                // Cells of the text rows, when it does.
  std::wstring mark;                // Where the view is, when it does.
  GlyphRow caption;
  std::vector<GlyphRow> button_captions;
  int button_width = 0;  // Each button, brackets included.
  int button_gap = kButtonGap;
  int buttons_width = 0;  // The whole row.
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

// The caption on one row: its lines joined by a space.
GlyphRow CaptionRow(const std::string& caption) {
  GlyphRow row;
  for (const GlyphRow& line : TextLines(caption, AmpersandRule::kAsItStands)) {
    if (!row.empty()) row.push_back({L" ", 1, false, false});
    row.insert(row.end(), line.begin(), line.end());
  }
  return row;
}

Placement Place(const BoxRequest& content, TextView& view, int screen_height,
                int screen_width) {
  Placement place;
  const int icon_width =
      content.model.icon == BoxIcon::kNone ? 0 : kIconWidth + kIconGap;
  // Frame and padding on both sides.
  const int chrome = 2 + 2 * kPadding;

  int wrap_width = screen_width - chrome - icon_width;
  if (content.model.text_rule == TextRule::kLabel)
    wrap_width =
        std::min(wrap_width, std::max(screen_width / 2, kMinLabelWidth));
  wrap_width = std::max(wrap_width, 1);
  place.chrome = ChromeFor(screen_height);
  const int chrome_rows = place.chrome.Rows();
  const int room = std::max(screen_height - chrome_rows, 1);
  view.Fit(wrap_width, room);
  std::vector<PlacedRow> placed = view.Rows();
  place.scrolls = view.Scrolls();
  std::vector<GlyphRow> rows;
  for (std::size_t i = 0;
       i < placed.size() && i < static_cast<std::size_t>(room); ++i)
    rows.push_back(std::move(placed[i].glyphs));
  if (place.scrolls) place.mark = view.Mark(placed);
  // A text that scrolls keeps the box at its widest, whatever is in view.
  int text_width = place.scrolls ? wrap_width : 0;
  for (const GlyphRow& row : rows)
    text_width = std::max(text_width, RowWidth(row));
  if (place.scrolls)
    place.thumb = view.Thumb(placed, static_cast<int>(rows.size()));

  place.caption = CaptionRow(content.caption);
  int caption_width = 0;
  for (const BoxButton& button : content.model.buttons) {
    place.button_captions.push_back(
        TextLines(button.caption, AmpersandRule::kAccelerator)[0]);
    caption_width =
        std::max(caption_width, RowWidth(place.button_captions.back()));
  }
  // "[ Cancel ]": every button as wide as the widest, as on Windows.
  const int count = static_cast<int>(content.model.buttons.size());
  auto row_width = [&](int inset, int gap) {
    return count * (caption_width + 2 + 2 * inset) +
           std::max(count - 1, 0) * gap;
  };
  int inset = kButtonInset;
  if (row_width(kButtonInset, kButtonGap) > screen_width - chrome) {
    inset = kCompactButtonInset;
    place.button_gap = kCompactButtonGap;
  }
  place.button_width = caption_width + 2 + 2 * inset;
  place.buttons_width = row_width(inset, place.button_gap);
  const int buttons_width = place.buttons_width;

  // The caption sits in the top border between "─ " and " ─".
  const int inner = std::max(
      {text_width + icon_width, buttons_width, RowWidth(place.caption) + 2});
  place.width = std::min(inner + chrome, screen_width);

  place.text_rows = std::move(rows);
  place.height = std::min(
      static_cast<int>(place.text_rows.size()) + chrome_rows, screen_height);
  place.top = std::max((screen_height - place.height) / 2, 0);
  place.left = std::max((screen_width - place.width) / 2, 0);
  place.text_top = place.top + place.chrome.top_border + place.chrome.gap;
  place.text_end = place.top + place.height - place.chrome.bottom_border -
                   place.chrome.buttons - place.chrome.gap;
  place.text_left = place.left + 1 + kPadding + icon_width;
  return place;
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
    mvaddnwstr(y, place.left + 1 + kPadding, mark.mark, -1);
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
                 std::size_t selected);

void Draw(const BoxRequest& content, TextView& view, std::size_t selected,
          std::uint32_t seconds_left) {
  erase();
  const Placement place = Place(content, view, LINES, COLS);
  DrawFrame(place);
  if (seconds_left != 0) DrawCountdown(place, seconds_left);
  const int text_top = place.text_top;
  const int text_end = place.text_end;
  if (text_top < text_end) DrawIcon(place, text_top, content.model.icon);
  const int right_limit = place.left + place.width - 1 - kPadding;
  int text_rows = 0;
  for (const GlyphRow& row : place.text_rows) {
    const int y = text_top + text_rows;
    if (y >= text_end) break;
    DrawRow(y, place.text_left, row, A_NORMAL, right_limit);
    ++text_rows;
  }
  if (place.scrolls) DrawScrollMarks(place, text_rows);
  if (place.chrome.buttons) DrawButtons(content, place, selected);
  refresh();
}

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

// What the box returns when its terminal goes away: no button was pressed,
// the box is closed. Escape's answer where it has one; else no answer, as
// a Yes/No box has no Cancel to give.
std::int32_t LostTerminalResult(const BoxRequest& content) {
  return content.model.escape_result != 0 ? content.model.escape_result
                                          : kIdNoAnswer;
}

// The keys that move a text that does not fit.
struct ScrollKey {
  wint_t key;
  ScrollMove move;
};

constexpr ScrollKey kScrollKeys[] = {
    {KEY_UP, ScrollMove::kLineUp},    {KEY_DOWN, ScrollMove::kLineDown},
    {KEY_PPAGE, ScrollMove::kPageUp}, {KEY_NPAGE, ScrollMove::kPageDown},
    {KEY_HOME, ScrollMove::kHome},    {KEY_END, ScrollMove::kEnd},
};

std::optional<ScrollMove> ScrollMoveFor(wint_t key) {
  for (const ScrollKey& scroll : kScrollKeys)
    if (scroll.key == key) return scroll.move;
  return std::nullopt;
}

// The keys that move the focus between the buttons (Tab comes as a
// character); the box model says where to.
struct FocusKeyCode {
  wint_t key;
  FocusKey focus;
};

constexpr FocusKeyCode kFocusKeys[] = {
    {KEY_LEFT, FocusKey::kLeft},     {KEY_RIGHT, FocusKey::kRight},
    {KEY_UP, FocusKey::kUp},         {KEY_DOWN, FocusKey::kDown},
    {KEY_BTAB, FocusKey::kShiftTab},
};

std::optional<FocusKey> FocusKeyFor(wint_t key) {
  for (const FocusKeyCode& code : kFocusKeys)
    if (code.key == key) return code.focus;
  return std::nullopt;
}

// The key already waiting to be read, if any: curses has it when it came
// within the escape delay after the key before.
std::optional<ReadKey> WaitingKey() {
  const int delay = wgetdelay(stdscr);
  nodelay(stdscr, TRUE);
  wint_t code = 0;
  const int kind = get_wch(&code);
  wtimeout(stdscr, delay);
  if (kind == ERR) return std::nullopt;
  return ReadKey{code, kind == KEY_CODE_YES};
}

// The key the box acts on, from `read` and, after an Escape, the key
// waiting behind it; a waiting key that is not part of it is put back, to
// be read next.
BoxKey NextBoxKey(ReadKey read) {
  if (!MayStartAltKey(read)) return DecodeKey(read, std::nullopt);
  const std::optional<ReadKey> next = WaitingKey();
  const BoxKey key = DecodeKey(read, next);
  if (next && !key.took_next) {
    if (next->function)
      ungetch(static_cast<int>(next->code));
    else
      unget_wch(static_cast<wchar_t>(next->code));
  }
  return key;
}

// Whole seconds left until `deadline`, counted up: 0 once it has passed.
std::uint32_t SecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left <= left.zero()) return 0;
  return static_cast<std::uint32_t>(
      std::chrono::ceil<std::chrono::seconds>(left).count());
}

}  // namespace

std::int32_t RunTerminalBox(const BoxRequest& content) {
  const std::size_t count = content.model.buttons.size();
  if (count == 0) return 0;
  std::size_t selected =
      content.model.default_index < count ? content.model.default_index : 0;
  auto press = [&](std::size_t index) { return content.model.ResultOf(index); };
  TextView view(content.text, content.model.text_rule == TextRule::kLabel
                                  ? AmpersandRule::kAccelerator
                                  : AmpersandRule::kAsItStands);
  // A signal that came while the session started (stopped in the
  // background until then) ends the box before anything is drawn.
  if (TerminalSession::Interrupted()) return 0;
  // The wait for a key ends every tenth of a second (TerminalSession), often
  // enough to count the seconds down.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::seconds(content.timeout_seconds);
  std::uint32_t seconds_left = content.timeout_seconds;
  Draw(content, view, selected, seconds_left);
  for (;;) {
    if (TerminalSession::Interrupted()) return 0;
    if (content.timeout_seconds != 0) {
      const std::uint32_t left = SecondsLeft(deadline);
      if (left == 0) return kIdTimedOut;
      if (left != seconds_left) {
        seconds_left = left;
        Draw(content, view, selected, seconds_left);
      }
    }
    wint_t code = 0;
    const int read = get_wch(&code);
    if (read == ERR) {
      // A terminal that has gone away ends the box as its close would.
      if (TerminalSession::TerminalLost()) return LostTerminalResult(content);
      continue;
    }
    const BoxKey box_key = NextBoxKey({code, read == KEY_CODE_YES});
    const wint_t key = box_key.key.code;
    const int kind = box_key.key.function ? KEY_CODE_YES : OK;
    // Alt and a character: a button's letter presses it, as the letter
    // alone does; nothing else answers Alt.
    const std::size_t lettered = content.model.ButtonForKey(key);
    if (box_key.alt && lettered >= count) continue;
    std::int32_t result = 0;
    // Up, Down and the page keys move a text that does not fit; where it
    // fits, Up and Down move between the buttons.
    const std::optional<ScrollMove> move =
        kind == KEY_CODE_YES ? ScrollMoveFor(key) : std::nullopt;
    if (move && view.Scrolls()) {
      view.Scroll(*move);
    } else if (kind == KEY_CODE_YES) {
      // KEY_RESIZE and the rest only draw again.
      if (const std::optional<FocusKey> focus = FocusKeyFor(key))
        selected = content.model.FocusAfter(selected, *focus);
      else if (key == KEY_ENTER)
        result = press(selected);
    } else if (key == L'\t') {
      selected = content.model.FocusAfter(selected, FocusKey::kTab);
    } else if (key == L'\r' || key == L'\n' || key == L' ') {
      result = press(selected);
    } else if (key == kEscapeKey) {
      result = content.model.escape_result;
    } else if (key == kRedrawKey) {
      clearok(curscr, TRUE);
    } else if (lettered < count) {
      selected = lettered;
      result = press(selected);
    }
    if (result != 0) return result;
    Draw(content, view, selected, seconds_left);
  }
}

}  // namespace vosperin
