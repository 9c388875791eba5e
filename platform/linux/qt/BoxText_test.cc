#include "platform/linux/qt/BoxText.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

namespace vosperin {
namespace {

struct BreakCase {
  const char* text;
  const char* shown;
};

const BreakCase kBreakCases[] = {
    {"a\rb", "a\nb"},          // CR alone.
    {"a\nb", "a\nb"},          // LF alone.
    {"a\r\nb", "a\nb"},        // CR LF is one break.
    {"a\n\rb", "a\nb"},        // So is LF CR.
    {"a\r\rb", "a\n\nb"},      // Two CRs are two breaks.
    {"a\n\nb", "a\n\nb"},      // Two LFs too.
    {"a\r\n\r\nb", "a\n\nb"},  // Two CR LF pairs: an empty line.
    {"a\n\r\nb", "a\n\nb"},    // LF CR, then LF.
    {"a\r\n\rb", "a\n\nb"},    // CR LF, then CR.
    {"\r\n", "\n"},            // A break alone.
    {"", ""},
};

TEST(BoxTextTest, EachLineBreakFormBreaksOnce) {
  for (const BreakCase& c : kBreakCases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(WithLineBreaks(QString::fromUtf8(c.text)).toStdString(), c.shown);
  }
}

struct MarkCase {
  const char* message;
  const char* shown;  // What the label shows.
  int underlined;     // Position of the underlined character, or -1.
};

const MarkCase kMarkCases[] = {
    {"R&D.txt", "RD.txt", 1},  // "&" underlines the next letter.
    {"a&&b", "a&b", -1},       // "&&" shows one "&".
    {"a&&&b", "a&b", 2},       // "&&" then "&b".
    {"end&", "end&", -1},      // A last "&" marks nothing and is shown.
    {"<b>x</b> &amp;", "<b>x</b> amp;", 9},  // Markup shows as it stands.
    {"two  spaces", "two  spaces", -1},      // Runs of spaces are kept.
    {"ｴﾗｰ&ｱ", "ｴﾗｰｱ", 3},                    // Japanese underlines one letter.
    {"line\rnext", "line\nnext", -1},        // CR breaks the line.
};

// The text a label shows for `markup`, lines joined with "\n", and the
// position of its underlined character (-1 when none is).
std::pair<std::string, int> Rendered(const QString& markup) {
  QTextDocument document;
  document.setHtml(markup);
  QString text;
  int underlined = -1;
  for (QTextBlock block = document.begin(); block.isValid();
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().fontUnderline() && underlined < 0)
        underlined = static_cast<int>(text.size());
      text += fragment.text();
    }
    if (block.next().isValid()) text += u'\n';
  }
  // A <br> comes back as U+2028.
  text.replace(QChar(0x2028), u'\n');
  return {text.toStdString(), underlined};
}

TEST(BoxTextTest, AmpersandMarksTheAcceleratorOfTheErrorMessage) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(testing::Message() << "message «" << c.message << "»");
    const auto [shown, underlined] =
        Rendered(AcceleratorMarkup(QString::fromUtf8(c.message)));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(underlined, c.underlined);
  }
}

}  // namespace
}  // namespace vosperin
