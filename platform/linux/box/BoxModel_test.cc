/*
 * Pins down how a message box style or an error dialog's button caption turns into a box model,
 * and how that model then answers keys, focus moves and a copy to the clipboard. Most checks are
 * tables of rows: a loop builds or takes the model of a row, asks it one or more questions and
 * compares the answers with the row's columns. The models are plain values built in each test, so
 * the tests share no state and can run in any order. Nothing here opens a box or needs a display.
 */
#include "platform/linux/box/BoxModel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace vosperin {
namespace {

constexpr ButtonLanguage kEn = ButtonLanguage::kEnglish;
constexpr ButtonLanguage kJa = ButtonLanguage::kJapanese;

// Rows are filled by position, so the order of these fields is the order of the table's columns. A
// row with an error button is built from that caption alone; its style and language are not used.
struct ModelCase {
  std::uint32_t style;
  ButtonLanguage language;
  const char* error_button;  // Not null: the error dialog with this button.
  std::vector<std::int32_t> buttons;  // Empty: Windows refuses the style.
  std::string letters;  // One per button; "-" where no letter presses it.
  BoxIcon icon;
  // A position among the buttons, counted from 0, not a button id: style 0x103 expects 1, which is
  // the button with id 7.
  std::size_t default_index;
  // A button id this time: 2 where the row has Cancel, 1 where it has OK without Cancel, and 0
  // where it has neither, as with Yes and No.
  std::int32_t escape_result;
};

constexpr BoxIcon kNone = BoxIcon::kNone;
constexpr BoxIcon kError = BoxIcon::kError;

TEST(BoxModelTest, ReadsStylesAsWindowsDoes) {
  // A style is a sum of parts: 0x24 is 0x4 for Yes and No plus 0x20 for the question icon. With
  // 0x204 the third button is asked for but only two exist, so the default falls back to 0; 0x4204
  // adds Help as the third, and index 2 stands.
  const ModelCase cases[] = {
      {0x0, kEn, nullptr, {1}, "-", kNone, 0, 1},
      {0x1, kEn, nullptr, {1, 2}, "--", kNone, 0, 2},
      {0x2, kEn, nullptr, {3, 4, 5}, "ARI", kNone, 0, 0},
      {0x3, kEn, nullptr, {6, 7, 2}, "YN-", kNone, 0, 2},
      {0x4, kEn, nullptr, {6, 7}, "YN", kNone, 0, 0},
      {0x5, kEn, nullptr, {4, 2}, "R-", kNone, 0, 2},
      // Cancel has no letter; C is Continue's.
      {0x6, kEn, nullptr, {2, 10, 11}, "-TC", kNone, 0, 2},
      {0x7, kEn, nullptr, {}, "", kNone, 0, 0},
      {0xF, kEn, nullptr, {}, "", kNone, 0, 0},
      {0x10, kEn, nullptr, {1}, "-", kError, 0, 1},
      {0x24, kEn, nullptr, {6, 7}, "YN", BoxIcon::kQuestion, 0, 0},
      {0x30, kEn, nullptr, {1}, "-", BoxIcon::kWarning, 0, 1},
      {0x40, kEn, nullptr, {1}, "-", BoxIcon::kInformation, 0, 1},
      {0x50, kEn, nullptr, {1}, "-", kNone, 0, 1},
      {0x80, kEn, nullptr, {1}, "-", kNone, 0, 1},
      {0x103, kEn, nullptr, {6, 7, 2}, "YN-", kNone, 1, 2},
      {0x203, kEn, nullptr, {6, 7, 2}, "YN-", kNone, 2, 2},
      {0x204, kEn, nullptr, {6, 7}, "YN", kNone, 0, 0},  // Past the last.
      // Help is not a default past 3.
      {0x4304, kEn, nullptr, {6, 7, 9}, "YN-", kNone, 0, 0},
      {0x4204, kEn, nullptr, {6, 7, 9}, "YN-", kNone, 2, 0},
      {0x4000, kEn, nullptr, {1, 9}, "--", kNone, 0, 1},
      {0x2010, kEn, nullptr, {1}, "-", kError, 0, 1},
      {0x10004, kEn, nullptr, {6, 7}, "YN", kNone, 0, 0},  // High bits.
      // The Japanese captions carry the same letters: はい(&Y), 続ける(&C).
      {0x3, kJa, nullptr, {6, 7, 2}, "YN-", kNone, 0, 2},
      {0x6, kJa, nullptr, {2, 10, 11}, "-TC", kNone, 0, 2},
      // The error dialog: one button, default and cancel.
      {0, kEn, "OK", {1}, "-", kError, 0, 1},
      {0, kEn, "&Close", {1}, "C", kError, 0, 1},
  };
  for (const ModelCase& c : cases) {
    // A failed EXPECT does not end the loop, so each failure carries the style in hex and the
    // error button of its row.
    SCOPED_TRACE(testing::Message()
                 << "style 0x" << std::hex << c.style << " button "
                 << (c.error_button ? c.error_button : "-"));
    const BoxModel model = c.error_button != nullptr
                               ? ErrorFormModel(c.error_button)
                               : MessageBoxModel(c.style, c.language);
    // The empty button list doubles as the expectation that the style is refused, as for 0x7 and
    // 0xF.
    EXPECT_EQ(model.valid, !c.buttons.empty());
    std::vector<std::int32_t> ids;
    std::string letters;
    for (const BoxButton& button : model.buttons) {
      ids.push_back(button.id);
      // The model marks a button without a letter by 0. The dash keeps each letter at its button's
      // position, so "-TC" says that the first button has none.
      letters += button.letter == 0 ? '-' : button.letter;
    }
    EXPECT_EQ(ids, c.buttons);
    EXPECT_EQ(letters, c.letters);
    // The remaining columns of a refused style are only fillers; its lists were already compared
    // above and must be empty.
    if (!model.valid) continue;
    EXPECT_EQ(model.icon, c.icon);
    EXPECT_EQ(model.default_index, c.default_index);
    EXPECT_EQ(model.escape_result, c.escape_result);
    EXPECT_EQ(model.text_rule, c.error_button != nullptr ? TextRule::kLabel
                                                         : TextRule::kMessage);
  }
  // The failure report is the message box of style 0x2010.
  EXPECT_EQ(FailureBoxModel(kEn).icon, kError);
  EXPECT_EQ(FailureBoxModel(kEn).buttons.size(), 1u);
}

TEST(BoxModelTest, KeysAndButtonsAnswerAsWindowsDoes) {
  const struct {
    const char* name;
    BoxModel model;
    char32_t key;
    std::int32_t result;  // 0: the key presses nothing, or the box stays.
  } cases[] = {
      {"y presses Yes", MessageBoxModel(0x3, kEn), U'y', kIdYes},
      {"Y too", MessageBoxModel(0x3, kEn), U'Y', kIdYes},
      {"in Japanese", MessageBoxModel(0x4, kJa), U'n', kIdNo},
      // OK and Cancel have no underlined letter.
      {"O is not OK", MessageBoxModel(0x1, kEn), U'o', 0},
      {"C is not Cancel", MessageBoxModel(0x3, kEn), U'c', 0},
      {"C is Continue", MessageBoxModel(0x6, kEn), U'c', kIdContinue},
      {"a letter of no button", MessageBoxModel(0x2, kEn), U'x', 0},
      {"not ASCII", MessageBoxModel(0x3, kJa), U'は', 0},
      {"error form", ErrorFormModel("OK"), U'o', 0},
  };
  for (const auto& c : cases) {
    // The index goes on unchecked, so ResultOf must also take whatever ButtonForKey gives for a
    // key that matches no button, and answer 0.
    const std::size_t index = c.model.ButtonForKey(c.key);
    EXPECT_EQ(c.model.ResultOf(index), c.result) << c.name;
  }
  // Help asks the owner for help: the box stays open.
  const BoxModel help = MessageBoxModel(0x4000, kEn);
  EXPECT_EQ(help.ResultOf(0), kIdOk);
  // Help gives the same 0 as a key without a button, so a result of 0 cannot tell the two apart.
  EXPECT_EQ(help.ResultOf(1), 0);
}

// The focus goes round the buttons as in the Windows message box: from the
// first button back to the last, from the last on to the first.
TEST(BoxModelTest, FocusGoesRoundTheButtons) {
  const BoxModel ok_cancel = MessageBoxModel(0x1, kEn);     // OK Cancel
  // 0x4001 is 0x1 plus 0x4000. Help counts as a stop for the focus: Left from index 0 lands on 2
  // here, but on 1 without Help.
  const BoxModel with_help = MessageBoxModel(0x4001, kEn);  // + Help
  const BoxModel three = MessageBoxModel(0x3, kEn);         // Yes No Cancel
  const BoxModel one = MessageBoxModel(0x0, kEn);           // OK
  const struct {
    const char* name;
    // A reference, so that several rows can use one of the models above without a copy.
    const BoxModel& model;
    std::size_t focused;
    FocusKey key;
    std::size_t after;
  } cases[] = {
      {"Left on OK wraps to Cancel", ok_cancel, 0, FocusKey::kLeft, 1},
      {"Up on OK too", ok_cancel, 0, FocusKey::kUp, 1},
      {"Shift+Tab on OK too", ok_cancel, 0, FocusKey::kShiftTab, 1},
      {"Right on Cancel wraps to OK", ok_cancel, 1, FocusKey::kRight, 0},
      {"Left on OK reaches Help", with_help, 0, FocusKey::kLeft, 2},
      {"Tab on Help wraps to OK", with_help, 2, FocusKey::kTab, 0},
      {"Down moves on", three, 0, FocusKey::kDown, 1},
      {"Right moves on", three, 1, FocusKey::kRight, 2},
      {"Left moves back", three, 2, FocusKey::kLeft, 1},
      {"Shift+Tab moves back", three, 1, FocusKey::kShiftTab, 0},
      {"one button keeps it", one, 0, FocusKey::kRight, 0},
      {"one button, backwards", one, 0, FocusKey::kShiftTab, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.model.FocusAfter(c.focused, c.key), c.after) << c.name;
}

TEST(BoxModelTest, SystemModalStaysOnTop) {
  EXPECT_TRUE(MessageBoxModel(0x1000, kEn).stays_on_top);
  EXPECT_FALSE(MessageBoxModel(0x2000, kEn).stays_on_top);
  // 0x3000 contains the bit 0x1000 and still must not stay on top. Testing that bit alone would
  // fail here; the two bits have to be read together as one value.
  EXPECT_FALSE(MessageBoxModel(0x3000, kEn).stays_on_top);
}

TEST(BoxModelTest, CaptionsInTheUsersLanguage) {
  const BoxModel english = MessageBoxModel(3, kEn);
  const BoxModel japanese = MessageBoxModel(3, kJa);
  // The caption keeps its & mark, which shows the letter to underline; only the clipboard text
  // drops it.
  EXPECT_EQ(english.buttons[0].caption, "&Yes");
  EXPECT_EQ(japanese.buttons[0].caption, "はい(&Y)");
  EXPECT_EQ(japanese.buttons[2].caption, "キャンセル");
}

TEST(BoxModelTest, ClipboardTextInTheWindowsLayout) {
  const std::string dashes = "---------------------------\r\n";
  // Each button's caption is followed by three spaces, the last one too, and "&Yes" is copied as
  // "Yes". The text's own CR LF passes through unchanged.
  EXPECT_EQ(MessageBoxModel(3, kEn).ClipboardText("Cap", "Line 1\r\nLine 2"),
            dashes + "Cap\r\n" + dashes + "Line 1\r\nLine 2\r\n" + dashes +
                "Yes   No   Cancel   \r\n" + dashes);
  // Only captions lose their & marks: the & of "R&D" belongs to the text and stays, even in the
  // error dialog.
  EXPECT_EQ(
      ErrorFormModel("OK").ClipboardText("E", "R&D"),
      dashes + "E\r\n" + dashes + "R&D\r\n" + dashes + "OK   \r\n" + dashes);
}

}  // namespace
}  // namespace vosperin
