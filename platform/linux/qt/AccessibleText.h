// What a screen reader reads of a box: the box is an alert, described by
// its icon's meaning and its text; the text view gives the whole text, with
// its lines ending in LF. Both are made only when a reader asks for them, so
// a box nobody reads pays nothing for them.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_

#include <string_view>

class QAccessibleInterface;
class QObject;
class QString;

namespace vosperin {

/// `utf8` as a screen reader is handed it: each CR LF becomes LF, and so
/// does each other CR. Both the box's description and its text view give
/// their text to a reader through this.
QString SpokenText(std::string_view utf8);

/// A factory for QAccessible::installFactory: the alert interface of a
/// BoxDialog, the text interface of a ScrollingText, or nullptr for any
/// other object.
QAccessibleInterface* AccessibleTextFactory(const QString& class_name,
                                            QObject* object);

/// Installs AccessibleTextFactory, once per process.
void InstallAccessibleFactory();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_ACCESSIBLETEXT_H_
