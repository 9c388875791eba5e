#include "platform/linux/qt/LiteralTitle.h"

namespace vosperin {

QString LiteralTitle(QString title) {
  return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace vosperin
