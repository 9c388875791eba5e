#include "platform/linux/qt/ScrollingText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/linux/qt/BoxText.h"
#include "platform/linux/qt/TextPieces.h"

namespace vosperin {
namespace {

TEST(ScrollingTextTest, GetsTheWholeTextInPiecesAfterTheFirst) {
  // CR LF lines, then one line longer than a piece, with a character
  // outside the BMP.
  std::string text;
  for (int i = 0; i < 20000; ++i)
    text += "line " + std::to_string(i) + " of the text\r\n";
  text += std::string(kLaterPiece + 10, 'x') + "\xF0\x9F\x98\x80\r\nlast";
  const QString lines = WithLineBreaks(QString::fromStdString(text));
  QPlainTextEdit* view = MakeScrollingText(text, 300, 200, nullptr);
  std::unique_ptr<QPlainTextEdit> owner(view);
  // Before the event loop runs the view holds the first piece only.
  const std::size_t first = PieceEnd(text, 0, kFirstPiece);
  EXPECT_EQ(view->toPlainText(),
            WithLineBreaks(QString::fromStdString(text.substr(0, first))));
  QDeadlineTimer deadline(10000);
  while (view->findChild<QTimer*>() != nullptr && !deadline.hasExpired())
    QCoreApplication::processEvents();
  EXPECT_EQ(view->toPlainText(), lines);
}

}  // namespace
}  // namespace vosperin
