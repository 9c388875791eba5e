// Window titles shown as given. Qt reads "[*]" in a window title or icon
// text as the place of a modified document's mark and leaves it out; a
// caption such as "a[*]b" or "report[*].txt" must keep it. A control
// character (ESC, a line break from a file name) is spelled as the terminal
// box spells it, "^[", since a title has one line and no way to show it.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_LITERALTITLE_H_
#define VOSPERIN_PLATFORM_LINUX_QT_LITERALTITLE_H_

#include <QString>

namespace vosperin {

/// `title` as Qt's setWindowTitle and setWindowIconText must be given it to
/// show `title` itself: each "[*]" doubled, which Qt shows as one, and each
/// control character spelled.
QString LiteralTitle(QString title);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_LITERALTITLE_H_
