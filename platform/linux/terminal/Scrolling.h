// How the view of a text that does not fit moves, and where the scroll
// bar's thumb stands for it.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_SCROLLING_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_SCROLLING_H_

#include <cstddef>

#include "platform/linux/terminal/TextLayout.h"

namespace vosperin {

/// How a key moves the view of a text that does not fit.
enum class ScrollMove { kLineUp, kLineDown, kPageUp, kPageDown, kHome, kEnd };

/// `top` kept within the text: no further than where the last `room` rows
/// fill the view.
TextPosition ClampTop(const TextLayout& layout, TextPosition top,
                      std::size_t room);

/// The first row shown after `move`, when `room` rows are shown from `top`.
TextPosition ScrollTop(const TextLayout& layout, TextPosition top,
                       std::size_t room, ScrollMove move);

/// The cells [begin, end) of a scroll bar `track` cells long that stand for
/// the part of a text of `size` characters from offset `first` to `last`.
/// At least one cell; it touches an end of the track only when the view
/// reaches that end of the text.
struct ScrollThumb {
  int begin = 0;
  int end = 0;
  bool operator==(const ScrollThumb& other) const {
    return begin == other.begin && end == other.end;
  }
};
ScrollThumb ThumbFor(std::size_t first, std::size_t last, std::size_t size,
                     int track);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_SCROLLING_H_
