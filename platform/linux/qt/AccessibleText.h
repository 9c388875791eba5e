// What a screen reader reads of a box: the box is an alert, described by
// its icon's meaning and its text; the text view gives the whole text, with
// its lines ending in LF. Both are made only when a reader asks for them, so
// a box nobody reads pays nothing for them.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_

class QAccessibleInterface;
class QObject;
class QString;

namespace vosperin {

/// A factory for QAccessible::installFactory: the alert interface of a
/// BoxDialog, the text interface of a ScrollingText, or nullptr for any
/// other object.
QAccessibleInterface* AccessibleTextFactory(const QString& class_name,
                                            QObject* object);

/// Installs AccessibleTextFactory, once per process.
void InstallAccessibleFactory();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
