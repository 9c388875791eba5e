// The message box drawn with curses: a frame centred on the screen with the
// caption in its top border, the icon as a short coloured mark, the text
// wrapped to the screen and scrolled where it is higher, and the buttons in
// a row.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_

#include <cstdint>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/terminal/Scrolling.h"

namespace vosperin {

/// Shows the box on the current curses screen until a button closes it;
/// returns that button's ID. Help never closes it. Returns 0 when a signal
/// ends the wait (TerminalSession::Interrupted). When the terminal goes
/// away the box is closed: Escape's answer, or kIdNoAnswer where Escape has
/// none. A timeout is counted down in the box's bottom border; when it
/// passes the box returns kIdTimedOut.
std::int32_t RunTerminalBox(const BoxRequest& content);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_
