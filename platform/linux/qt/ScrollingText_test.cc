#include "platform/linux/qt/ScrollingText.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

namespace vosperin {
namespace {

// One line of about `bytes`: `word` and a number, again and again, so that
// any row is found in one place only.
std::string NumberedLine(std::size_t bytes, const std::string& word) {
  std::string text;
  text.reserve(bytes + 32);
  for (std::size_t i = 0; text.size() < bytes; ++i)
    text += word + std::to_string(i);
  return text;
}

std::string Shown(ScrollingText& view) {
  return view.VisibleRows().join(QString()).toStdString();
}

struct LongLineCase {
  const char* what;
  std::string text;
};

TEST(ScrollingTextTest, ScrollsAnywhereInOneLineOfMegabytes) {
  const LongLineCase cases[] = {
      {"20 MB of words", NumberedLine(20 << 20, " word")},
      {"8 MB without a space", NumberedLine(8 << 20, "k")},
      {"4 MB of Japanese", NumberedLine(4 << 20, "\xE6\x97\xA5\xE6\x9C\xAC")},
  };
  for (const LongLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string& text = c.text;
    ScrollingText view(text);
    view.SetTextArea(400, 300, true);
    std::string shown = Shown(view);
    EXPECT_EQ(text.compare(0, shown.size(), shown), 0);

    QTest::keyClick(&view, Qt::Key_End);
    const std::string last = Shown(view);
    ASSERT_GT(last.size(), 0u);
    EXPECT_EQ(text.compare(text.size() - last.size(), last.size(), last), 0);
    // The scroll bar's end is the text's end, and back.
    QScrollBar* bar = view.verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(Shown(view), last);

    // The scroll bar counts bytes: its middle shows the middle of the text.
    bar->setValue(bar->maximum() / 2);
    const QStringList middle = view.VisibleRows();
    const std::size_t at = text.find(middle.join(QString()).toStdString());
    EXPECT_LE(at, static_cast<std::size_t>(bar->value()));
    EXPECT_GT(at + kPieceBytes, static_cast<std::size_t>(bar->value()));

    // A row up, and the rows that were there move down by one.
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.VisibleRows().mid(1, 3), middle.mid(0, 3));
    QTest::keyClick(&view, Qt::Key_PageDown);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.VisibleRows().mid(1, 3), middle.mid(0, 3));

    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
  }
}

// A paragraph of several pieces wraps as one: its rows are those of the
// whole paragraph laid out at once, with no row ended early where one piece
// ends and the next begins.
TEST(ScrollingTextTest, WrapsAParagraphOfManyPiecesAsOne) {
  std::string paragraph;
  for (int i = 0; i < 200; ++i)
    paragraph +=
        "The quick brown fox jumps over the lazy dog; pack my box with five "
        "dozen jugs. ";
  ASSERT_GT(paragraph.size(), 3 * kPieceBytes);
  for (const int width : {200, 333, 400, 517}) {
    SCOPED_TRACE(testing::Message() << width << " pixels wide");
    ScrollingText view(paragraph);
    view.SetTextArea(width, 1 << 20, false);
    QTextLayout whole(QString::fromStdString(paragraph), view.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    whole.setTextOption(option);
    whole.beginLayout();
    std::vector<std::string> rows;
    for (QTextLine line = whole.createLine(); line.isValid();
         line = whole.createLine()) {
      line.setLineWidth(width);
      rows.push_back(
          whole.text().mid(line.textStart(), line.textLength()).toStdString());
    }
    whole.endLayout();
    std::vector<std::string> shown;
    for (const QString& row : view.VisibleRows())
      shown.push_back(row.toStdString());
    // The first row that differs, then the count.
    const auto differ =
        std::mismatch(shown.begin(), shown.end(), rows.begin(), rows.end());
    if (differ.first != shown.end() && differ.second != rows.end()) {
      EXPECT_EQ(*differ.first, *differ.second)
          << "row " << differ.first - shown.begin();
    }
    EXPECT_EQ(shown.size(), rows.size());
  }
}

// A control character in the text takes room of its own, as a box: none
// vanishes, so a file's bytes are never hidden.
TEST(ScrollingTextTest, ShowsEveryControlCharacter) {
  const std::string plain = "ab";
  ScrollingText without(plain);
  const int narrow = without.WholeTextSize(400).width();
  for (const char control : {'\x01', '\x08', '\x0B', '\x0C', '\x1B', '\x7F'}) {
    SCOPED_TRACE(testing::Message()
                 << "control 0x" << std::hex << static_cast<int>(control));
    const std::string text = std::string("a") + control + "b";
    ScrollingText with(text);
    EXPECT_GT(with.WholeTextSize(400).width(), narrow);
    EXPECT_EQ(with.VisibleRows().size(), 1);
  }
}

}  // namespace
}  // namespace vosperin
