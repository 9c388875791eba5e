// The letter keys that press the buttons of a terminal box.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BUTTONLETTERS_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BUTTONLETTERS_H_

#include <vector>

#include "platform/linux/BoxStyle.h"

namespace vosperin {

/// For each of `english_buttons` (the English captions, whatever language
/// the box is shown in), the upper-case letter that presses it, or 0. A
/// button's accelerator letter comes first; a button without one (OK,
/// Cancel, Help) is pressed by the first letter of its caption unless an
/// accelerator of the same box already uses that letter, so in Cancel, Try
/// Again, Continue the C is Continue's, as on Windows.
std::vector<char> ButtonLetters(const std::vector<BoxButton>& english_buttons);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BUTTONLETTERS_H_
