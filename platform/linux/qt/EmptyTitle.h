// An empty title bar for an empty caption. Qt never leaves a window title
// empty: it puts the application name in its place. The Windows box shows
// an empty title bar, so on X11 the title is written to the window itself,
// and on Wayland Qt is given no application name to put there.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_
#define VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_

#include <string_view>

class QWidget;

namespace vosperin {

/// The program name to start Qt with on `platform` (a QT_QPA_PLATFORM
/// entry). On Wayland it is empty: Qt takes the application name from it,
/// so an untitled box is sent an empty title, while the application ID
/// still comes from the program's file. Elsewhere it is "vosperin", the
/// window class the desktop knows the box by.
const char* QtProgramName(std::string_view platform);

/// Creates `window`'s native window and clears its title there. Call it
/// before the window is shown, and only when its title is empty.
void ClearNativeTitle(QWidget& window);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_
