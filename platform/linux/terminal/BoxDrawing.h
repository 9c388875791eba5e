// The terminal box drawn with curses where its placement puts it: the frame
// and the caption, the icon as a short coloured mark, the text rows in view
// with the scroll bar's thumb and which lines they are, the seconds left,
// and the buttons.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXDRAWING_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXDRAWING_H_

#include <cstddef>
#include <cstdint>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/terminal/BoxPlacement.h"

namespace vosperin {

/// Draws the box of `content` placed as `place` on the current curses
/// screen, button `focused` in reverse video, and `seconds_left` before
/// it closes by itself in its bottom border (none when 0).
void DrawBox(const BoxRequest& content, const Placement& place,
             std::size_t focused, std::uint32_t seconds_left);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXDRAWING_H_
