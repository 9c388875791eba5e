#include "platform/linux/qt/ScrollingText.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <memory>

namespace vosperin {

qsizetype PieceEnd(const QString& lines, qsizetype start, qsizetype size) {
  if (lines.size() - start <= size) return lines.size();
  qsizetype end = start + size;
  const qsizetype newline = lines.lastIndexOf(u'\n', end - 1);
  if (newline >= start) return newline + 1;
  if (lines[end - 1].isHighSurrogate()) ++end;
  return end;
}

QPlainTextEdit* MakeScrollingText(const QString& lines, int width, int height,
                                  QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  view->setUndoRedoEnabled(false);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::NoFocus);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->setWordWrapMode(QTextOption::WordWrap);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->document()->setDocumentMargin(0);
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view->setFixedSize(width + bar, height);

  const qsizetype first = PieceEnd(lines, 0, kFirstPiece);
  view->setPlainText(lines.left(first));
  if (first == lines.size()) return view;

  // The rest follows a piece per turn of the event loop, so the box can be
  // used while it arrives. A piece after a line break starts a new line.
  auto rest = std::make_shared<const QString>(lines);
  auto next = std::make_shared<qsizetype>(first);
  auto* timer = new QTimer(view);
  QObject::connect(timer, &QTimer::timeout, view, [view, rest, next, timer] {
    const qsizetype end = PieceEnd(*rest, *next, kLaterPiece);
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(rest->mid(*next, end - *next));
    *next = end;
    if (end == rest->size()) timer->deleteLater();
  });
  timer->start(0);
  return view;
}

}  // namespace vosperin
