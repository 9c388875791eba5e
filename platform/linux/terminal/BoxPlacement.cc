#include "platform/linux/terminal/BoxPlacement.h"

#include <algorithm>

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

constexpr Chrome kChromes[] = {
    {6, true, true, true, 1},     // All of it.
    {4, true, true, true, 0},     // No blank rows.
    {3, false, true, true, 0},    // No caption.
    {2, false, false, true, 0},   // The text and the buttons.
    {0, false, false, false, 0},  // The text alone.
};

// The caption on one row: its lines joined by a space.
GlyphRow CaptionRow(const std::string& caption) {
  GlyphRow row;
  for (const GlyphRow& line : TextLines(caption, AmpersandRule::kAsItStands)) {
    if (!row.empty()) row.push_back({L" ", 1, false, false});
    row.insert(row.end(), line.begin(), line.end());
  }
  return row;
}

}  // namespace

const Chrome& ChromeFor(int screen_height) {
  for (const Chrome& chrome : kChromes)
    if (screen_height >= chrome.least_height) return chrome;
  return kChromes[std::size(kChromes) - 1];
}

Placement Place(const BoxRequest& content, TextView& view, ScreenSize screen) {
  const int screen_height = screen.rows;
  const int screen_width = screen.columns;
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
  place.button_gap = kButtonGap;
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
  place.icon_left = place.left + 1 + kPadding;
  place.text_left = place.icon_left + icon_width;
  place.text_limit = place.left + place.width - 1 - kPadding;
  return place;
}

}  // namespace vosperin
