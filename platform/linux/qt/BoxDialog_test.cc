#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/Platform.h"
#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/BoxModel.h"
#include "platform/linux/qt/Dialogs.h"
#include "platform/linux/qt/ScrollingText.h"

namespace vosperin {
namespace {

// The boxes refer to their texts, which must outlive them.
const std::string kText = "Text";

// The default text is the namespace's kText because the box lives on after this call and still
// refers to its text. A caller with a text of its own must keep it alive as long as the box; a
// temporary would be gone at the end of the statement.
std::unique_ptr<BoxDialog> ShownBox(std::uint32_t style,
                                    ButtonLanguage language,
                                    const std::string& text = kText) {
  auto dialog =
      BuildMessageBox(text, "Caption", MessageBoxModel(style, language));
  dialog->show();
  return dialog;
}

std::vector<std::string> CaptionsOf(const BoxDialog& dialog) {
  std::vector<std::string> captions;
  for (const QPushButton* button : dialog.Buttons())
    captions.push_back(button->text().toStdString());
  return captions;
}

// Presses `key` where the keyboard is: the widget that has the focus.
void Press(BoxDialog& dialog, Qt::Key key,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // With no focused widget the key goes to the dialog itself. A key sent to a button or to the
  // text meets the box's event filter first, and what the filter and the widget leave alone climbs
  // to the dialog.
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  QTest::keyClick(target, key, modifiers);
}

// One style and what its box must show and return. The results are plain numbers instead of the
// kId constants, so a constant with a wrong value fails here.
struct StyleCase {
  std::uint32_t style;
  ButtonLanguage language;
  std::vector<std::string> captions;  // Left to right.
  int icon;             // A QStyle::StandardPixmap, or -1 for none.
  std::size_t focused;  // The default button, which Enter presses.
  std::int32_t on_enter;
  std::int32_t on_escape;  // 0: Escape and the close button do nothing.
};

constexpr ButtonLanguage kEn = ButtonLanguage::kEnglish;
constexpr ButtonLanguage kJa = ButtonLanguage::kJapanese;

// The hex digits of a style, from the right, give the button set, the icon, the default button,
// and then modality and Help. In 0x2102, set 2 is Abort, Retry, Ignore and the third digit makes
// index 1 the default, so Enter returns Retry's 4. In 0x206 the default is index 2, Continue,
// which returns 11. 0x204 asks for index 2 of two buttons and falls back to index 0.
const StyleCase kStyleCases[] = {
    {0x0, kEn, {"OK"}, -1, 0, 1, 1},
    {0x1, kEn, {"OK", "Cancel"}, -1, 0, 1, 2},
    {0x2, kEn, {"&Abort", "&Retry", "&Ignore"}, -1, 0, 3, 0},
    {0x3, kEn, {"&Yes", "&No", "Cancel"}, -1, 0, 6, 2},
    {0x4, kEn, {"&Yes", "&No"}, -1, 0, 6, 0},
    {0x5, kEn, {"&Retry", "Cancel"}, -1, 0, 4, 2},
    {0x6, kEn, {"Cancel", "&Try Again", "&Continue"}, -1, 0, 2, 2},
    {0x10, kEn, {"OK"}, QStyle::SP_MessageBoxCritical, 0, 1, 1},
    {0x21, kEn, {"OK", "Cancel"}, QStyle::SP_MessageBoxQuestion, 0, 1, 2},
    {0x30, kEn, {"OK"}, QStyle::SP_MessageBoxWarning, 0, 1, 1},
    {0x40, kEn, {"OK"}, QStyle::SP_MessageBoxInformation, 0, 1, 1},
    {0x80, kEn, {"OK"}, -1, 0, 1, 1},  // No icon drawn, box not refused.
    {0x103, kEn, {"&Yes", "&No", "Cancel"}, -1, 1, 7, 2},
    {0x206, kEn, {"Cancel", "&Try Again", "&Continue"}, -1, 2, 11, 2},
    {0x204, kEn, {"&Yes", "&No"}, -1, 0, 6, 0},   // Past the last: first.
    {0x1004, kEn, {"&Yes", "&No"}, -1, 0, 6, 0},  // System-modal.
    {0x2102, kEn, {"&Abort", "&Retry", "&Ignore"}, -1, 1, 4, 0},
    {0x4001, kEn, {"OK", "Cancel", "Help"}, -1, 0, 1, 2},
    {0x24,
     kJa,
     {"はい(&Y)", "いいえ(&N)"},
     QStyle::SP_MessageBoxQuestion,
     0,
     6,
     0},
    {0x3, kJa, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, -1, 0, 6, 2},
};

TEST(BoxDialogTest, FollowsTheStyleTable) {
  for (const StyleCase& c : kStyleCases) {
    // The trace adds the style to each failure inside the loop, which otherwise would not tell
    // which row failed.
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
    std::unique_ptr<BoxDialog> box = ShownBox(c.style, c.language);
    EXPECT_EQ(CaptionsOf(*box), c.captions);

    // The icon, 32 by 32, or none.
    const QPixmap icon = box->IconLabel()->pixmap();
    if (c.icon < 0) {
      EXPECT_TRUE(icon.isNull());
    } else {
      const QPixmap wanted =
          box->style()
              ->standardIcon(static_cast<QStyle::StandardPixmap>(c.icon))
              .pixmap(32, 32);
      // The pixels are compared as images, since QPixmap has no comparison of its own. Both sides
      // ask the same style for the icon, so the test holds under any desktop theme.
      EXPECT_EQ(icon.toImage(), wanted.toImage());
      EXPECT_EQ(box->IconLabel()->size(), QSize(32, 32));
    }

    // The default button has the focus and is the only default one.
    for (std::size_t i = 0; i < box->Buttons().size(); ++i)
      EXPECT_EQ(box->Buttons()[i]->isDefault(), i == c.focused) << i;
    EXPECT_EQ(box->focusWidget(), box->Buttons()[c.focused]);
    // The mask takes the modality bits alone: 0x1004 gives 0x1000 and stays on top, while 0x2102
    // gives 0x2000 and does not.
    EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
              (c.style & 0x3000) == 0x1000);

    Press(*box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), c.on_enter);

    // Enter has closed the first box, so Escape needs a new one; the assignment destroys the old
    // one.
    box = ShownBox(c.style, c.language);
    Press(*box, Qt::Key_Escape);
    EXPECT_EQ(box->isVisible(), c.on_escape == 0);
    if (c.on_escape != 0) {
      EXPECT_EQ(box->result(), c.on_escape);
    }

    // The close button: there and returning the escape result, or gone.
    box = ShownBox(c.style, c.language);
    EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowCloseButtonHint),
              c.on_escape != 0);
    // QDialog answers a close request by calling reject(). Where the escape result is 0, the box's
    // reject() does nothing, the box is still visible, and close() returns false.
    EXPECT_EQ(box->close(), c.on_escape != 0);
    if (c.on_escape != 0) {
      EXPECT_EQ(box->result(), c.on_escape);
    }
  }
}

// The arrows and Tab go round the buttons as in the Windows message box,
// never to the text; Enter then presses the button they reached.
struct FocusCase {
  const char* name;
  std::uint32_t style;
  std::vector<Qt::Key> keys;
  std::size_t focused;  // The button with the focus after the keys.
  std::int32_t result;  // What Enter gives; 0: the box stays open.
};

// Three Rights on Yes, No, Cancel go from index 0 to 1, 2 and back to 0. One Left on OK, Cancel,
// Help goes from 0 to 2, and Enter there presses Help, which has no result and leaves the box
// open.
const FocusCase kFocusCases[] = {
    {"Tab moves on", 0x3, {Qt::Key_Tab}, 1, kIdNo},
    {"Down moves on", 0x3, {Qt::Key_Down}, 1, kIdNo},
    {"Right round to the first",
     0x3,
     {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
     0,
     kIdYes},
    {"Left on OK wraps to Cancel", 0x1, {Qt::Key_Left}, 1, kIdCancel},
    {"Up on OK wraps to Cancel", 0x1, {Qt::Key_Up}, 1, kIdCancel},
    {"Shift+Tab on OK wraps to Cancel", 0x1, {Qt::Key_Backtab}, 1, kIdCancel},
    {"Left on OK reaches Help", 0x4001, {Qt::Key_Left}, 2, 0},
    {"Tab on Help wraps to OK", 0x4001, {Qt::Key_Left, Qt::Key_Tab}, 0, kIdOk},
};

TEST(BoxDialogTest, FocusGoesRoundTheButtons) {
  for (const FocusCase& c : kFocusCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<BoxDialog> box = ShownBox(c.style, kEn);
    // Each key goes to the button that the key before it reached, so a sequence walks on from
    // there.
    for (Qt::Key key : c.keys) Press(*box, key);
    // A wrong focus ends the test here: Enter would press another button, and the checks after it
    // would say nothing about the row.
    ASSERT_EQ(box->focusWidget(), box->Buttons()[c.focused]);
    Press(*box, Qt::Key_Return);
    EXPECT_EQ(box->isVisible(), c.result == 0);
    if (c.result != 0) {
      EXPECT_EQ(box->result(), c.result);
    }
  }
}

struct LetterCase {
  std::uint32_t style;
  ButtonLanguage language;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::int32_t result;  // 0: the box stays open.
};

// The letter is the one marked in the caption, not the first one: in set 6, C finds "&Continue"
// because "Cancel" has no mark. Control is ruled out before the letter is looked up, while Shift
// and Alt are let through.
const LetterCase kLetterCases[] = {
    {0x4, kEn, Qt::Key_Y, Qt::NoModifier, kIdYes},
    {0x4, kEn, Qt::Key_N, Qt::ShiftModifier, kIdNo},     // Upper case too.
    {0x4, kEn, Qt::Key_N, Qt::AltModifier, kIdNo},       // With Alt too.
    {0x4, kEn, Qt::Key_Y, Qt::ControlModifier, 0},       // Ctrl+Y is not Y.
    {0x6, kEn, Qt::Key_C, Qt::NoModifier, kIdContinue},  // Not Cancel.
    {0x1, kEn, Qt::Key_O, Qt::NoModifier, 0},            // OK has no letter.
    {0x3, kJa, Qt::Key_N, Qt::NoModifier, kIdNo},
    {0x4, kEn, Qt::Key_F1, Qt::NoModifier, 0},  // Help never closes.
};

TEST(BoxDialogTest, AcceleratorLetterPressesItsButton) {
  for (const LetterCase& c : kLetterCases) {
    SCOPED_TRACE(testing::Message()
                 << "style 0x" << std::hex << c.style << " key 0x" << c.key);
    std::unique_ptr<BoxDialog> box = ShownBox(c.style, c.language);
    Press(*box, c.key, c.modifiers);
    EXPECT_EQ(box->isVisible(), c.result == 0);
    if (c.result != 0) {
      EXPECT_EQ(box->result(), c.result);
    }
  }
}

TEST(BoxDialogTest, HelpButtonLeavesTheBoxOpen) {
  // 0x4000 adds Help to button set 0, so the box has OK at index 0 and Help at index 1.
  std::unique_ptr<BoxDialog> box = ShownBox(0x4000, kEn);
  ASSERT_EQ(box->Buttons().size(), 2u);
  box->Buttons()[1]->click();
  EXPECT_TRUE(box->isVisible());
  // OK must still close the box after Help was pressed.
  box->Buttons()[0]->click();
  EXPECT_EQ(box->result(), kIdOk);
}

TEST(BoxDialogTest, CtrlCCopiesTheBoxAndLeavesItOpen) {
  const std::string text = "one\r\ntwo & <b>";
  auto box = BuildMessageBox(text, "Caption", MessageBoxModel(0x3, kEn));
  box->show();
  // Cleared first, so that a copy left by an earlier test cannot make this one pass.
  QGuiApplication::clipboard()->clear();
  Press(*box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(box->isVisible());
  // The captions lose their accelerator marks, "&Yes" becoming "Yes", and each is followed by
  // three spaces. The text's own ampersand and tags stay as they are.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "---------------------------\r\n"
            "Caption\r\n"
            "---------------------------\r\n"
            "one\r\ntwo & <b>\r\n"
            "---------------------------\r\n"
            "Yes   No   Cancel   \r\n"
            "---------------------------\r\n");
}

// The rows `view` shows, each as wide as the view at most.
QStringList CheckedRows(ScrollingText& view) {
  const QStringList rows = view.VisibleRows();
  for (const QString& row : rows) {
    // Spaces at the ends of a row are left out of the width: a row may break after a space, and
    // that space need not fit.
    EXPECT_LE(view.fontMetrics().horizontalAdvance(row.trimmed()),
              view.viewport()->width())
        << row.toStdString();
  }
  return rows;
}

TEST(BoxDialogTest, ShowsTheTextAsPlainText) {
  const std::string plain = "<b>bold</b> & R&D\r\nnext\rlast";
  auto box = BuildMessageBox(plain, "", MessageBoxModel(0, kEn));
  auto* text = box->findChild<ScrollingText*>();
  ASSERT_NE(text, nullptr);
  // CR LF counts as one break and a lone CR as another, so the text has three rows. Neither the
  // tags nor the ampersand is taken as markup.
  EXPECT_EQ(CheckedRows(*text),
            QStringList({"<b>bold</b> & R&D", "next", "last"}));
  EXPECT_TRUE(box->windowTitle().isEmpty());
}

// A title has one line and cannot show a control: ESC, a line break or a
// tab from a file name is spelled as the terminal box spells it, and "[*]"
// stays.
TEST(BoxDialogTest, TitlesSpellControlCharacters) {
  // A control is spelled as a caret and the character 0x40 away from it: line feed, 0x0A, becomes
  // ^J, and 0x7F becomes ^?. The bytes C2 9B are the UTF-8 form of U+009B, which is 0x1B with 0x80
  // added, hence M-^[.
  const struct {
    const char* caption;
    const char* shown;  // As Qt draws the title set.
  } cases[] = {
      {"a\nb", "a^Jb"},
      {"esc\x1b]0;x\x07", "esc^[]0;x^G"},
      {"tab\tcr\r", "tab^Icr^M"},
      {"c1 \xC2\x9B", "c1 M-^["},
      {"report[*]\x7F", "report[*]^?"},
      {"日本語", "日本語"},
  };
  const std::string text = "Text";
  for (const auto& c : cases) {
    auto box = BuildMessageBox(text, c.caption, MessageBoxModel(0, kEn));
    // Qt takes "[*]" in a window title as the place of its modified mark and draws "[*][*]" as a
    // literal "[*]". The title read back is the one that was set, so the pair is folded into what
    // a user sees.
    EXPECT_EQ(box->windowTitle().replace("[*][*]", "[*]").toStdString(),
              c.shown)
        << c.caption;
  }
}

// Every word is followed by a space, the last one too: Words(2) is "word0 word1 ". The text has no
// line break, so its rows come from wrapping alone.
std::string Words(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += "word" + std::to_string(i % 97) + ' ';
  return text;
}

// The lines are numbered from 0, so the first row in view tells how far the text is scrolled. The
// last line ends in CR LF like the others.
std::string Lines(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// What a screen reader finds in the box (the alert it announces as it
// appears is heard end to end in screen_reader.py): an alert, named by the
// caption and described by the icon's meaning and the text; the text
// (which Tab reaches, and where Ctrl+C still copies the box), each button
// by its label. A long text is in the scrolling view.
struct ReaderCase {
  std::uint32_t style;
  std::string text;
  const char* icon;  // The icon's accessible name; "" for no icon.
  std::vector<std::string> buttons;
  // The icon's words the platform puts in; none: the model's English.
  IconWords words = {};
};

TEST(BoxDialogTest, AScreenReaderFindsEveryPartOfTheBox) {
  const ReaderCase cases[] = {
      {0x10, "Short text", "Error", {"OK"}},
      {0x24, "Short text", "Question", {"Yes", "No"}},
      {0x31, "Short text", "Warning", {"OK", "Cancel"}},
      {0x42, "Short text", "Information", {"Abort", "Retry", "Ignore"}},
      {0x3, Lines(3000), "", {"Yes", "No", "Cancel"}},
      // The user's words, not English ones, in the description and on the
      // icon.
      {0x24, "Kurzer Text", "Frage", {"Yes", "No"}, {"Frage", "Symbol"}},
      {0x30, "短い文", "警告", {"OK"}, {"警告", "ｱｲｺﾝ"}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
    BoxModel model = MessageBoxModel(c.style, kEn);
    if (!c.words.meaning.empty()) model.icon_words = c.words;
    auto box = BuildMessageBox(c.text, "Caption", model);
    box->show();
    QAccessibleInterface* window =
        QAccessible::queryAccessibleInterface(box.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::AlertMessage);
    EXPECT_EQ(window->text(QAccessible::Name), "Caption");
    const QString spoken = QString::fromStdString(c.text).replace("\r\n", "\n");
    EXPECT_EQ(
        window->text(QAccessible::Description),
        *c.icon == '\0' ? spoken : c.icon + QStringLiteral(". ") + spoken);
    EXPECT_EQ(box->IconLabel()->accessibleName().toStdString(), c.icon);
    const std::string description =
        c.words.description.empty() && *c.icon ? "Icon" : c.words.description;
    EXPECT_EQ(box->IconLabel()->accessibleDescription().toStdString(),
              description);

    QWidget* text = nullptr;
    for (QWidget* child : box->findChildren<QWidget*>())
      if (child->focusPolicy() == Qt::TabFocus) text = child;
    ASSERT_NE(text, nullptr);
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(reading, nullptr);
    const auto read = [reading] {
      QAccessibleTextInterface* lines = reading->textInterface();
      return (lines != nullptr ? lines->text(0, lines->characterCount())
                               : reading->text(QAccessible::Name))
          .replace(QChar::ParagraphSeparator, '\n')
          .trimmed()
          .toStdString();
    };
    // A long text arrives a piece at a time; all of it can be read.
    const std::string whole = QString::fromStdString(c.text)
                                  .replace("\r\n", "\n")
                                  .trimmed()
                                  .toStdString();
    for (int turn = 0; turn < 10000 && read().size() < whole.size(); ++turn)
      QCoreApplication::processEvents();
    EXPECT_EQ(read(), whole);

    std::vector<std::string> names;
    for (const QPushButton* button : box->Buttons())
      names.push_back(QAccessible::queryAccessibleInterface(
                          const_cast<QPushButton*>(button))
                          ->text(QAccessible::Name)
                          .toStdString());
    EXPECT_EQ(names, c.buttons);

    text->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QGuiApplication::clipboard()->text().indexOf("\r\nCaption\r\n"),
              -1);
  }
}

struct SizeCase {
  const char* what;
  std::string text;
  bool scrolls;  // Else the whole text is in sight.
};

TEST(BoxDialogTest, StaysWithinTheScreenAndShowsEveryCharacter) {
  // The cases that do not scroll have no line breaks, which the check of the joined rows relies
  // on. Words(20000) is a single paragraph of 137,930 characters, and the 384 and 3000 equal
  // letters offer no space to break at.
  const SizeCase cases[] = {
      {"a short text", "Hello", false},
      {"a long line of words", Words(300), false},
      {"more lines than fit", Lines(200), true},
      {"a paragraph too long to measure", Words(20000), true},
      {"a megabyte of lines", Lines(70000), true},
      // A word longer than a row breaks at the row's end.
      {"a key of 384 characters", std::string(384, 'k'), false},
      {"one word longer than the screen", std::string(3000, 'x'), false},
      {"a URL among words",
       "see https://example.com/" + std::string(500, 'p') + "?q=1 here", false},
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = BuildMessageBox(c.text, "Caption", MessageBoxModel(0x3, kEn));
    box->show();
    // The frame includes the title bar and borders where the window system draws them, so these
    // must fit on the screen too.
    EXPECT_TRUE(area.contains(box->frameGeometry()))
        << box->frameGeometry().width() << "x" << box->frameGeometry().height();
    for (QPushButton* button : box->Buttons()) {
      // A button's own position is relative to its panel; mapTo turns it into the box's
      // coordinates before it is compared with the box.
      const QRect inside(button->mapTo(box.get(), QPoint(0, 0)),
                         button->size());
      EXPECT_TRUE(box->rect().contains(inside));
      EXPECT_TRUE(button->isVisible());
    }
    auto* view = box->findChild<ScrollingText*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrolls);
    if (c.scrolls) {
      EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    } else {
      // Joining the rows must give back the text exactly, including the spaces at which a row was
      // wrapped, so no character is lost at a break.
      EXPECT_EQ(CheckedRows(*view).join(QString()).toStdString(), c.text);
    }
  }
}

TEST(BoxDialogTest, IsWideEnoughForItsCaptionUpToTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const std::string fits(50, 'W');
  const std::string text = "x";
  auto box = BuildMessageBox(text, fits, MessageBoxModel(0, kEn));
  box->show();
  EXPECT_GE(box->width(),
            box->fontMetrics().horizontalAdvance(QString::fromStdString(fits)));
  // The caption may be a temporary, as BoxDialog keeps its own copy of it; the text may not. A
  // thousand wide letters would make the box wider than the screen if its width had no limit.
  box = BuildMessageBox(text, std::string(1000, 'W'), MessageBoxModel(0, kEn));
  box->show();
  EXPECT_TRUE(area.contains(box->frameGeometry()));
}

TEST(BoxDialogTest, PageDownScrollsALongText) {
  const std::string text = Lines(500);
  auto box = BuildMessageBox(text, "Caption", MessageBoxModel(0x1, kEn));
  box->show();
  auto* view = box->findChild<ScrollingText*>();
  ASSERT_NE(view, nullptr);
  // The focus is on a button, which has no use for Page Down; the key climbs to the dialog, and
  // keyPressEvent hands it on to the text.
  Press(*box, Qt::Key_PageDown);
  EXPECT_GT(view->verticalScrollBar()->value(), 0);
  EXPECT_NE(view->VisibleRows().front(), QStringLiteral("line 0"));
  EXPECT_TRUE(box->isVisible());
  Press(*box, Qt::Key_PageUp);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  EXPECT_EQ(view->VisibleRows().front(), QStringLiteral("line 0"));

  // A notch of the wheel (120) moves the rows the desktop asks for.
  const auto wheel = [view](int angle) {
    // The pixel delta is left empty, so the angle alone tells how far to scroll; a negative angle
    // moves towards the end. The event goes to the viewport, where a scroll area receives the
    // wheel.
    QWheelEvent event(QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &event);
  };
  wheel(-120);
  EXPECT_EQ(view->VisibleRows().front(),
            QStringLiteral("line %1").arg(QApplication::wheelScrollLines()));
  wheel(120);
  EXPECT_EQ(view->VisibleRows().front(), QStringLiteral("line 0"));
}

TEST(ErrorFormTest, OneButtonIsDefaultAndCancel) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Declared before the form, so it is destroyed after the form that refers to it.
    const std::string message = "Message";
    auto form = BuildErrorForm(message, "ｴﾗｰ", ErrorFormModel("OK"));
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "ｴﾗｰ");
    ASSERT_EQ(form->Buttons().size(), 1u);
    EXPECT_TRUE(form->Buttons()[0]->isDefault());
    EXPECT_EQ(form->Buttons()[0]->text().toStdString(), "OK");
    EXPECT_FALSE(form->IconLabel()->pixmap().isNull());
    Press(*form, key);
    EXPECT_FALSE(form->isVisible()) << "key 0x" << std::hex << key;
  }
}

TEST(ErrorFormTest, IsFixedAndBreaksLinesAtHalfTheScreen) {
  const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
  const std::string message = "Vosperin: " + Words(200);
  auto form = BuildErrorForm(message, "ｴﾗｰ", ErrorFormModel("OK"));
  form->show();
  // Equal minimum and maximum sizes mean that the user cannot resize the form.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  auto* text = form->findChild<ScrollingText*>();
  ASSERT_NE(text, nullptr);
  // Two hundred words are far longer than half a screen, so the text takes the full width allowed
  // and goes on in further rows.
  EXPECT_EQ(text->width(), half);
  EXPECT_GT(text->height(), 3 * text->fontMetrics().height());
  const QRect area = QGuiApplication::primaryScreen()->geometry();
  // The two pixels of slack allow for whole-number rounding when the centres are worked out.
  EXPECT_LE(std::abs(form->geometry().center().x() - area.center().x()), 2);
}

TEST(ErrorFormTest, ShowsAllOfALongPathWithoutItsAmpersands) {
  const std::string path = "/data/" + std::string(600, 'p') + "/R&D.txt";
  const std::string message = "not found:\r" + path;
  auto form = BuildErrorForm(message, "ｴﾗｰ", ErrorFormModel("OK"));
  form->show();
  auto* text = form->findChild<ScrollingText*>();
  ASSERT_NE(text, nullptr);
  const QStringList rows = CheckedRows(*text);
  // "not found:" takes the first row, so more than two rows means that the path itself was broken,
  // although it has no spaces.
  EXPECT_GT(rows.size(), 2);
  // The form shows its text as a label does, where an ampersand marks an accelerator and is not
  // drawn: "R&D.txt" reads "RD.txt". The CR became a row break and is missing from the joined
  // rows.
  EXPECT_EQ(rows.join(QString()).toStdString(),
            "not found:/data/" + std::string(600, 'p') + "/RD.txt");
}

TEST(ErrorFormTest, CtrlCCopiesTheMessageWithItsAmpersand) {
  const std::string message = "not found:\rR&D.txt";
  auto form = BuildErrorForm(message, "ｴﾗｰ", ErrorFormModel("OK"));
  form->show();
  Press(*form, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(form->isVisible());
  // The copy is taken from the message as it was passed, not from the rows shown, so both the
  // ampersand and the lone CR are still there.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "---------------------------\r\n"
            "ｴﾗｰ\r\n"
            "---------------------------\r\n"
            "not found:\rR&D.txt\r\n"
            "---------------------------\r\n"
            "OK   \r\n"
            "---------------------------\r\n");
}

// The backend runs each box modally; these drive it from a timer. Should a
// key fail to close the box, the guard closes it with -1 so that the test
// fails instead of hanging.
class ModalGuard {
 public:
  ModalGuard() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      // With no modal dialog open the cast gives null and nothing happens.
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        box->done(-1);
    });
    timer_.start(5000);
  }

 private:
  // Owned by the guard, so the timer stops when the test ends and cannot close a box of a later
  // test.
  QTimer timer_;
};

TEST(DesktopBackendTest, RunsTheBoxAndReturnsTheButtonId) {
  std::unique_ptr<BoxBackend> backend = MakeDesktopBackend();
  ModalGuard guard;
  backend->SetApplicationTitle("Title");
  // A value that no box sets: if the callback never ran, the check for an empty title would fail
  // instead of passing by accident.
  QString title = QStringLiteral("unset");
  QString icon_text;
  // Set before the call because ShowMessageBox blocks; the callback runs once the box's event loop
  // turns. A failed ASSERT leaves just the callback, and the guard then ends the box.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    icon_text = box->windowIconText();
    QTest::keyClick(box->focusWidget(), Qt::Key_N);
  });
  EXPECT_EQ(backend->ShowMessageBox({"", "Text", MessageBoxModel(0x24, kEn)}),
            kIdNo);
  EXPECT_EQ(title, QString());
  EXPECT_EQ(icon_text, QStringLiteral("Title"));
}

TEST(DesktopBackendTest, FailureBoxHasTheErrorIconAndOk) {
  std::unique_ptr<BoxBackend> backend = MakeDesktopBackend();
  ModalGuard guard;
  std::vector<std::string> captions;
  bool has_icon = false;
  QTimer::singleShot(0, [&] {
    // BoxDialog does not declare Q_OBJECT, so qobject_cast cannot tell it from a plain QDialog;
    // dynamic_cast can.
    auto* box = dynamic_cast<BoxDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    captions = CaptionsOf(*box);
    has_icon = !box->IconLabel()->pixmap().isNull();
    // The copy comes before Return, which closes the box.
    QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  });
  backend->ShowFailureBox(
      {"ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ", "EConvertError", FailureBoxModel(kEn)});
  EXPECT_EQ(captions, std::vector<std::string>{"OK"});
  EXPECT_TRUE(has_icon);
  EXPECT_NE(QGuiApplication::clipboard()->text().indexOf(
                QStringLiteral("EConvertError")),
            -1);
}

TEST(DesktopBackendTest, ATimeoutClosesEveryBoxAndDialog) {
  std::unique_ptr<BoxBackend> backend = MakeDesktopBackend();
  ModalGuard guard;
  // Yes/No: neither Escape nor the close button answers.
  EXPECT_EQ(backend->ShowMessageBox(
                {"Caption", "Text", MessageBoxModel(0x4, kEn), 1}),
            kIdTimedOut);
  // An unattended script is not left waiting on an error either.
  EXPECT_EQ(
      backend->ShowErrorForm({"Error", "Message", ErrorFormModel("OK"), 1}),
      kIdTimedOut);
  EXPECT_EQ(backend->ShowFailureBox(
                {"Application Error", "Report", FailureBoxModel(kEn), 1}),
            kIdTimedOut);
}

TEST(BoxDialogTest, EveryBoxCarriesTheProgramsIcon) {
  const std::string message = "Message";
  const std::unique_ptr<BoxDialog> boxes[] = {
      BuildMessageBox(kText, "Caption", MessageBoxModel(0x4, kEn)),
      BuildErrorForm(message, "Caption", ErrorFormModel("OK"))};
  for (const auto& box : boxes) {
    const QList<QSize> sizes = box->windowIcon().availableSizes();
    // availableSizes lists the drawings the icon really holds; a size that Qt would have to scale
    // from another is not among them.
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
      EXPECT_TRUE(sizes.contains(size)) << size.width();
  }
}

TEST(BoxDialogTest, TheTextTakesTheFontFamilyNamed) {
  const std::string table = "Filesystem Size\r\n/dev/sda1  10G";
  auto plain = BuildMessageBox(table, "Caption", MessageBoxModel(0, kEn));
  auto fixed = BuildMessageBox(table, "Caption", MessageBoxModel(0, kEn),
                               BoxLook{"monospace"});
  const auto* plain_text = plain->findChild<ScrollingText*>();
  const auto* fixed_text = fixed->findChild<ScrollingText*>();
  ASSERT_NE(plain_text, nullptr);
  ASSERT_NE(fixed_text, nullptr);
  EXPECT_TRUE(QFontInfo(fixed_text->font()).fixedPitch());
  EXPECT_FALSE(QFontInfo(plain_text->font()).fixedPitch());
  // The size stays the box's.
  EXPECT_EQ(fixed_text->font().pointSizeF(), plain_text->font().pointSizeF());
  // The buttons keep theirs.
  EXPECT_FALSE(QFontInfo(fixed->Buttons()[0]->font()).fixedPitch());
}

}  // namespace
}  // namespace vosperin
