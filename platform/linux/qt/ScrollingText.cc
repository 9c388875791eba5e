#include "platform/linux/qt/ScrollingText.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "platform/linux/qt/TextPieces.h"

namespace vosperin {

QPlainTextEdit* MakeScrollingText(const std::string& text, int width,
                                  int height, QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  view->setUndoRedoEnabled(false);
  view->setFrameShape(QFrame::NoFrame);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->setWordWrapMode(QTextOption::WordWrap);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->document()->setDocumentMargin(0);
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view->setFixedSize(width + bar, height);

  // Only the first piece is converted before the box is shown.
  auto pieces = std::make_shared<TextPieces>(text);
  view->setPlainText(pieces->Next(kFirstPiece));
  if (pieces->AtEnd()) return view;

  // The rest follows a piece per turn of the event loop, so the box can be
  // used while it arrives; each piece is converted only when its turn comes
  // and freed once the view holds it.
  auto* timer = new QTimer(view);
  QObject::connect(timer, &QTimer::timeout, view, [view, pieces, timer] {
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(pieces->Next(kLaterPiece));
    if (pieces->AtEnd()) timer->deleteLater();
  });
  timer->start(0);
  return view;
}

}  // namespace vosperin
