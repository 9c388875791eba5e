#include "platform/linux/qt/BoxText.h"

#include <QList>
#include <algorithm>

namespace vosperin {

QString WithLineBreaks(const QString& text) {
  // Written in place through a pointer: texts run to megabytes.
  QString out(text.size(), Qt::Uninitialized);
  QChar* write = out.data();
  const QChar* read = text.constData();
  const QChar* const end = read + text.size();
  while (read != end) {
    const QChar c = *read++;
    if (c != u'\r' && c != u'\n') {
      *write++ = c;
      continue;
    }
    // A CR LF or LF CR pair is one break; the same character twice is two.
    const QChar other = c == u'\r' ? u'\n' : u'\r';
    if (read != end && *read == other) ++read;
    *write++ = u'\n';
  }
  out.truncate(write - out.constData());
  return out;
}

QString AcceleratorMarkup(const QString& text) {
  const QString lines = WithLineBreaks(text);
  // pre-wrap keeps runs of spaces as they are and still wraps long lines.
  QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
  const qsizetype size = lines.size();
  for (qsizetype i = 0; i < size; ++i) {
    bool underline = false;
    if (lines[i] == u'&') {
      if (i + 1 == size) break;  // A last single "&" marks nothing.
      ++i;
      underline = lines[i] != u'&';
    }
    // A character outside the BMP is two UTF-16 units; keep them together.
    qsizetype length = 1;
    if (lines[i].isHighSurrogate() && i + 1 < size) length = 2;
    const QString piece = lines[i] == u'\n'
                              ? QStringLiteral("<br>")
                              : QString(lines.mid(i, length)).toHtmlEscaped();
    i += length - 1;
    html += underline ? QStringLiteral("<u>") + piece + QStringLiteral("</u>")
                      : piece;
  }
  html += QStringLiteral("</div>");
  return html;
}

int WidestLine(const QFontMetrics& metrics, const QString& lines) {
  int widest = 0;
  for (QStringView line : QStringView(lines).split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
  return widest + 1;
}

}  // namespace vosperin
