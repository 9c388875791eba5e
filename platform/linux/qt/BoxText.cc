#include "platform/linux/qt/BoxText.h"

#include <QList>
#include <algorithm>

#include "platform/linux/BoxModel.h"

namespace vosperin {

void RewriteLineBreaks(QString& piece, char16_t& pending) {
  if (piece.isEmpty()) return;
  // Written in place through a pointer: texts run to megabytes, and the
  // result is never longer than the piece.
  QChar* write = piece.data();
  const QChar* read = write;
  const QChar* const end = read + piece.size();
  // The second half of a pair the last piece began.
  if (pending != 0 && IsBreakPair(pending, read->unicode())) ++read;
  pending = 0;
  while (read != end) {
    const QChar c = *read++;
    if (!IsLineBreak(c.unicode())) {
      *write++ = c;
      continue;
    }
    if (read == end) {
      pending = c.unicode();
    } else if (IsBreakPair(c.unicode(), read->unicode())) {
      ++read;
    }
    *write++ = u'\n';
  }
  piece.truncate(write - piece.constData());
}

QString WithLineBreaks(QString text) {
  char16_t pending = 0;
  RewriteLineBreaks(text, pending);
  return text;
}

QString AcceleratorMarkup(const QString& text) {
  const QString lines = WithLineBreaks(text);
  // pre-wrap keeps runs of spaces as they are and still wraps long lines.
  QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
  const qsizetype size = lines.size();
  for (qsizetype i = 0; i < size; ++i) {
    bool underline = false;
    if (lines[i] == u'&') {
      const bool has_next = i + 1 < size;
      const Ampersand mark =
          ReadAmpersand(has_next, has_next ? lines[i + 1].unicode() : 0);
      if (mark != Ampersand::kShown) ++i;
      underline = mark == Ampersand::kMarksNext;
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
