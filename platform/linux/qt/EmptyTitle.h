// An empty title bar for an empty caption. Qt never leaves a window title
// empty: it puts the application name in its place. The Windows box shows
// an empty title bar, so on X11 the title is written to the window itself.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_
#define VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_

class QWidget;

namespace vosperin {

/// Creates `window`'s native window and clears its title there. Call it
/// before the window is shown, and only when its title is empty.
void ClearNativeTitle(QWidget& window);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_EMPTYTITLE_H_
