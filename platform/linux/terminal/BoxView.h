// What the keys change in the terminal box: which of the text's rows is at
// the top of its view, whether the text scrolls, and which button has the
// focus.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXVIEW_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXVIEW_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/box/LineIndex.h"
#include "platform/linux/terminal/Scrolling.h"
#include "platform/linux/terminal/TextLayout.h"

namespace vosperin {

/// The box's text laid out at the box's width, and the part of it in view.
/// Laid out again when the width changes, keeping the same text at the top.
/// Only the rows in view are laid out: the top row is held as a place in
/// the text, so that no move needs the rows before it counted.
class TextView {
 public:
  TextView(std::string_view text, AmpersandRule rule);

  /// Lays the text out `width` columns wide for a view `room` rows high.
  void Fit(int width, int room);

  /// True when the text has more rows than the view.
  bool Scrolls() const { return scrolls_; }

  void Scroll(ScrollMove move);

  /// The rows in view, and the start of the row after them when there is
  /// one.
  std::vector<PlacedRow> Rows() const;

  /// Which of the text's lines are in view, of how many: "25-48/200". The
  /// empty row after a break at the end is no line of its own.
  std::wstring Mark(const std::vector<PlacedRow>& rows) const;

  /// The scroll bar's thumb on a track of `track` cells.
  ScrollThumb Thumb(const std::vector<PlacedRow>& rows, int track) const;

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

/// The box's state between two keys: its text's view, and the button with
/// the focus, the default one at first.
struct BoxView {
  explicit BoxView(const BoxRequest& content);

  TextView text;
  std::size_t focused;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXVIEW_H_
