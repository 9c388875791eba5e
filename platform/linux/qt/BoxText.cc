#include "platform/linux/qt/BoxText.h"

#include <QList>
#include <algorithm>

namespace vosperin {

QString WithLineBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    // A CR LF or LF CR pair is one break; the same character twice is two.
    const QChar other = c == u'\r' ? u'\n' : u'\r';
    if (i + 1 < size && text[i + 1] == other) ++i;
    out += u'\n';
  }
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
