#include "platform/linux/terminal/Scrolling.h"

#include <algorithm>

namespace vosperin {

TextPosition ClampTop(const TextLayout& layout, TextPosition top,
                      std::size_t room) {
  if (room == 0) return top;
  TextPosition last = top;
  if (layout.Forward(last, room - 1) == room - 1) return top;
  // Fewer than `room` rows from `top`: the last screenful.
  last = layout.LastRow();
  layout.Back(last, room - 1);
  return last;
}

TextPosition ScrollTop(const TextLayout& layout, TextPosition top,
                       std::size_t room, ScrollMove move) {
  switch (move) {
    case ScrollMove::kLineUp:
      layout.Back(top, 1);
      break;
    case ScrollMove::kLineDown:
      layout.Forward(top, 1);
      break;
    case ScrollMove::kPageUp:
      layout.Back(top, room);
      break;
    case ScrollMove::kPageDown:
      layout.Forward(top, room);
      break;
    case ScrollMove::kHome:
      top = TextPosition();
      break;
    case ScrollMove::kEnd:
      top = layout.LastRow();
      break;
  }
  return ClampTop(layout, top, room);
}

ScrollThumb ThumbFor(std::size_t first, std::size_t last, std::size_t size,
                     int track) {
  if (track <= 0) return {};
  if (size == 0 || last <= first) return {0, track};
  const auto cell = [&](std::size_t offset, std::size_t round) {
    return static_cast<int>(
        (static_cast<unsigned long long>(offset) * track + round) / size);
  };
  ScrollThumb thumb{cell(first, 0), cell(last, size - 1)};
  // Away from the ends of the track unless at the ends of the text, so
  // that the first step down shows.
  if (track > 2) {
    if (first > 0) thumb.begin = std::max(thumb.begin, 1);
    if (last < size) thumb.end = std::min(thumb.end, track - 1);
  }
  if (thumb.end <= thumb.begin) {
    // One cell, within the same bounds where the track has room for them.
    int lowest = 0, highest = track - 1;
    if (track > 2) {
      if (first > 0) lowest = 1;
      if (last < size) highest = track - 2;
    }
    thumb.begin = std::clamp(thumb.begin, lowest, highest);
    thumb.end = thumb.begin + 1;
  }
  return thumb;
}

}  // namespace vosperin
