/*
 * Answers Qt's accessibility queries about the box and its text view. Qt hands the installed
 * factory an object, whose dynamic type picks the interface, and that interface then asks its
 * widget for the words. Text passes through SpokenText on the way, so a reader's offsets count
 * UTF-16 units after line ends are made LF, not bytes of the UTF-8.
 */
#include "platform/linux/qt/AccessibleText.h"

#include <QAccessibleWidget>
#include <QString>

#include "platform/linux/qt/BoxDialog.h"
#include "platform/linux/qt/ScrollingText.h"

namespace vosperin {
namespace {

class AccessibleText : public QAccessibleWidget,
                       public QAccessibleTextInterface {
 public:
  explicit AccessibleText(ScrollingText* view)
      : QAccessibleWidget(view, QAccessible::StaticText), view_(view) {}

  // The cast moves the pointer to the second base; `this` as a bare void* would point at the wrong
  // one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Read only, with nothing selected and no cursor.
  void selection(int, int* start, int* end) const override {
    *start = *end = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

  QString text(int start, int end) const override {
    return Whole().mid(start, end - start);
  }
  int characterCount() const override { return Whole().size(); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

 private:
  // The text as a reader takes it, made when first asked for.
  const QString& Whole() const {
    // A flag, as an empty text counts as made too. The copy is never renewed, so later changes to
    // the view's text would not reach it.
    if (!made_) {
      whole_ = SpokenText(view_->WholeText());
      made_ = true;
    }
    return whole_;
  }

  ScrollingText* view_;
  mutable QString whole_;
  mutable bool made_ = false;
};

// The box as Qt's own message box presents itself: an alert, named by its
// caption and described by what it says.
class AccessibleBox : public QAccessibleWidget {
 public:
  explicit AccessibleBox(BoxDialog* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description) return box_->SpokenDescription();
    return QAccessibleWidget::text(kind);
  }

 private:
  BoxDialog* box_;
};

}  // namespace

QString SpokenText(std::string_view utf8) {
  QString text =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // CR LF goes first: were lone CRs replaced before it, each CR LF would end two lines. "a\r\r\nb"
  // becomes "a\r\nb", then "a\n\nb".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void InstallAccessibleFactory() {
  // The static's initializer runs once, however often this is called; the comma gives it a value.
  static const bool installed =
      (QAccessible::installFactory(AccessibleTextFactory), true);
  (void)installed;
}

QAccessibleInterface* AccessibleTextFactory(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<BoxDialog*>(object))
    return new AccessibleBox(box);
  if (auto* view = dynamic_cast<ScrollingText*>(object))
    return new AccessibleText(view);
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace vosperin
