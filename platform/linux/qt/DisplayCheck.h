// Which Qt platform can show a window here, found without starting Qt, so
// that Qt is never started where it would abort for want of a display.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_DISPLAYCHECK_H_
#define VOSPERIN_PLATFORM_LINUX_QT_DISPLAYCHECK_H_

#include <string>

namespace vosperin {

/// "xcb" when the X display in DISPLAY answers a connection in time, lets
/// this process in and has the screen DISPLAY names, "wayland" when a
/// compositor answers on WAYLAND_DISPLAY in time and Qt has its Wayland
/// platform; empty when neither. When QT_QPA_PLATFORM is set, its first
/// entry that can show a window here; empty when none can (offscreen and
/// minimal never do: they show nothing).
std::string DesktopPlatformName();

/// DesktopPlatformName as found the first time it was asked in this
/// process: the display is looked at once.
const std::string& ChosenPlatformName();

/// Whether a Wayland compositor answers on WAYLAND_DISPLAY now.
bool WaylandCompositorAnswers();

/// Closes the connection the check left open to the X display; call it once
/// Qt has connected.
void ReleaseDisplayCheck();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_DISPLAYCHECK_H_
