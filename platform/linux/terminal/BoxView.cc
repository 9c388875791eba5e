/*
 * Holds a text's scroll state and reports what is in view. Fit comes first, as it builds the
 * layout that Scroll and Rows use. Rows asks for one row beyond the view; Mark leaves that row
 * out, while Thumb takes its start as the view's end.
 */
#include "platform/linux/terminal/BoxView.h"

#include <algorithm>

namespace vosperin {

TextView::TextView(std::string_view text, AmpersandRule rule)
    : lines_(text), rule_(rule), shown_lines_(lines_.ShownCount()) {}

void TextView::Fit(int width, int room) {
  const std::size_t new_room = static_cast<std::size_t>(std::max(room, 1));
  if (!layout_ || width != width_) {
    const std::size_t offset = layout_ ? top_.offset : 0;
    layout_ = std::make_unique<TextLayout>(lines_, rule_, width);
    width_ = width;
    top_ = layout_->RowAt(offset);
    // No new_room equals 0, so a new width also makes the block below work out scrolls_ again.
    room_ = 0;
  }
  if (new_room != room_) {
    room_ = new_room;
    TextPosition probe;
    // Five rows allow only four moves down from the start, so a room of 5 does not scroll.
    scrolls_ = layout_->Forward(probe, room_) == room_;
  }
  top_ = ClampTop(*layout_, top_, room_);
}

void TextView::Scroll(ScrollMove move) {
  top_ = ScrollTop(*layout_, top_, room_, move);
}

std::vector<PlacedRow> TextView::Rows() const {
  return layout_->Rows(top_, room_ + 1);
}

std::wstring TextView::Mark(const std::vector<PlacedRow>& rows) const {
  const std::size_t shown = std::min(rows.size(), room_);
  // On the empty row after a final break, top_.line is already shown_lines_; the cap gives
  // 200/200, not 201/200.
  const std::size_t first = std::min(top_.line + 1, shown_lines_);
  const std::size_t last =
      shown == 0 ? first
                 : std::min(rows[shown - 1].start.line + 1, shown_lines_);
  std::wstring mark = std::to_wstring(first);
  if (last != first) mark += L"-" + std::to_wstring(last);
  return mark + L"/" + std::to_wstring(shown_lines_);
}

ScrollThumb TextView::Thumb(const std::vector<PlacedRow>& rows,
                            int track) const {
  const std::size_t size = lines_.Text().size();
  const std::size_t last =
      rows.size() > room_ ? rows[room_].start.offset : size;
  return ThumbFor(top_.offset, last, size, track);
}

BoxView::BoxView(const BoxRequest& content)
    : text(content.text, content.model.text_rule == TextRule::kLabel
                             ? AmpersandRule::kAccelerator
                             : AmpersandRule::kAsItStands),
      focused(content.model.default_index < content.model.buttons.size()
                  ? content.model.default_index
                  : 0) {}

}  // namespace vosperin
