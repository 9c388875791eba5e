// What a screen reader reads of a box's text view: the whole text, with its
// lines ending in LF, made only when a reader asks for it, so a box nobody
// reads pays nothing for it.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_

class QAccessibleInterface;
class QObject;
class QString;

namespace vosperin {

/// A factory for QAccessible::installFactory: the text interface of a
/// ScrollingText, or nullptr for any other object.
QAccessibleInterface* AccessibleTextFactory(const QString& class_name,
                                            QObject* object);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
