/*
 * Spells control characters, then doubles each "[*]", so "a[*]b" becomes "a[*][*]b" for Qt.
 */
#include "platform/linux/qt/LiteralTitle.h"

#include "encoding/TextRules.h"

namespace vosperin {

QString LiteralTitle(QString title) {
  return QString::fromStdString(SpelledControls(title.toStdString(), true))
      .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace vosperin
