// The message box drawn with curses: a frame centred on the screen with the
// caption in its top border, the icon as a short coloured mark, the text
// wrapped to the screen and scrolled where it is higher, and the buttons in
// a row.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/box/BoxModel.h"
#include "platform/linux/terminal/TerminalText.h"

namespace vosperin {

/// Everything one box shows and how its keys answer.
struct TerminalBoxContent {
  std::string caption;  ///< UTF-8, shown as it stands.
  /// UTF-8; a view of the text, which lives until the box is closed.
  std::string_view text;
  /// The buttons, icon and keys. The error dialog's label (TextRule::kLabel)
  /// breaks its lines at half the screen's width; the message box uses the
  /// whole width.
  BoxModel model;
  /// Other than 0: the box closes by itself after this many seconds, and
  /// counts them down in its bottom border.
  std::uint32_t timeout_seconds = 0;
};

/// Shows the box on the current curses screen until a button closes it;
/// returns that button's ID. Help never closes it. Returns 0 when a signal
/// ends the wait (TerminalSession::Interrupted). When the terminal goes
/// away the box is closed: Escape's answer, or kIdNoAnswer where Escape has
/// none. When its timeout passes it returns kIdTimedOut.
std::int32_t RunTerminalBox(const TerminalBoxContent& content);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALBOX_H_
