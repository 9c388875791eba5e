#include "platform/linux/qt/ScrollingText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTimer>

namespace vosperin {
namespace {

struct PieceCase {
  const char* lines;
  qsizetype start;
  qsizetype size;
  qsizetype end;
};

const PieceCase kPieceCases[] = {
    {"ab\ncd\nef", 0, 5, 3},  // After the last break within the piece.
    {"ab\ncd\nef", 0, 6, 6},  // A break as the piece's last unit.
    {"ab\ncd\nef", 3, 4, 6},  // From a later start.
    {"abcdef", 0, 4, 4},      // No break: cut at the size.
    {"ab\ncd", 0, 9, 5},      // The rest is shorter: the end.
    {"ab\ncd", 3, 2, 5},      // Exactly the rest.
};

TEST(ScrollingTextTest, CutsPiecesAfterLineBreaks) {
  for (const PieceCase& c : kPieceCases) {
    SCOPED_TRACE(testing::Message() << "«" << c.lines << "» from " << c.start
                                    << " size " << c.size);
    EXPECT_EQ(PieceEnd(QString::fromUtf8(c.lines), c.start, c.size), c.end);
  }
  // A character of two UTF-16 units stays whole.
  const QString pair = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600");
  EXPECT_EQ(PieceEnd(pair, 0, 2), 3);
}

TEST(ScrollingTextTest, GetsTheWholeTextInPiecesAfterTheFirst) {
  // Lines, then one line longer than a piece, with a surrogate pair.
  QString lines;
  for (int i = 0; i < 20000; ++i)
    lines += QStringLiteral("line %1 of the text\n").arg(i);
  lines += QString(kLaterPiece + 10, u'x') + QString::fromUcs4(U"\U0001F600") +
           QStringLiteral("\nlast");
  QPlainTextEdit* view = MakeScrollingText(lines, 300, 200, nullptr);
  std::unique_ptr<QPlainTextEdit> owner(view);
  // Before the event loop runs the view holds the first piece only.
  EXPECT_EQ(view->toPlainText(), lines.left(PieceEnd(lines, 0, kFirstPiece)));
  QDeadlineTimer deadline(10000);
  while (view->findChild<QTimer*>() != nullptr && !deadline.hasExpired())
    QCoreApplication::processEvents();
  EXPECT_EQ(view->toPlainText(), lines);
}

}  // namespace
}  // namespace vosperin
