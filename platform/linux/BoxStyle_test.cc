/*
 * Checks the style table, the caption helpers, the choice of language and the clipboard text
 * against written-out expectations. Most style cases are rows of one table that a single test
 * walks through; the system-modal flag has a test of its own because the rows do not carry it. The
 * locale test changes the process's environment and locale, and puts the locale back to "C" at its
 * end.
 */
#include "platform/linux/BoxStyle.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace vosperin {
namespace {

// Reduces the buttons to plain numbers in their order, so that a row can list them as {6, 7, 2}
// and a wrong order fails too.
std::vector<std::int32_t> IdsOf(const BoxLayout& layout) {
  std::vector<std::int32_t> ids;
  for (const BoxButton& button : layout.buttons) ids.push_back(button.id);
  return ids;
}

struct StyleCase {
  std::uint32_t style;
  bool valid;
  std::vector<std::int32_t> buttons;
  BoxIcon icon;
  std::size_t default_index;
  std::int32_t escape_result;
};

// The numbers are written out rather than named, so a changed ButtonId value makes a row fail. Row
// 0x103 reads as set 3 (Yes, No, Cancel) with default index 1, which is No.
const StyleCase kStyleCases[] = {
    {0x0, true, {1}, BoxIcon::kNone, 0, 1},
    {0x1, true, {1, 2}, BoxIcon::kNone, 0, 2},
    {0x2, true, {3, 4, 5}, BoxIcon::kNone, 0, 0},
    {0x3, true, {6, 7, 2}, BoxIcon::kNone, 0, 2},
    {0x4, true, {6, 7}, BoxIcon::kNone, 0, 0},
    {0x5, true, {4, 2}, BoxIcon::kNone, 0, 2},
    {0x6, true, {2, 10, 11}, BoxIcon::kNone, 0, 2},
    {0x7, false, {}, BoxIcon::kNone, 0, 0},
    {0xF, false, {}, BoxIcon::kNone, 0, 0},
    {0x10, true, {1}, BoxIcon::kError, 0, 1},
    {0x24, true, {6, 7}, BoxIcon::kQuestion, 0, 0},
    {0x30, true, {1}, BoxIcon::kWarning, 0, 1},
    {0x40, true, {1}, BoxIcon::kInformation, 0, 1},
    {0x50, true, {1}, BoxIcon::kNone, 0, 1},
    {0x80, true, {1}, BoxIcon::kNone, 0, 1},
    {0x103, true, {6, 7, 2}, BoxIcon::kNone, 1, 2},
    {0x203, true, {6, 7, 2}, BoxIcon::kNone, 2, 2},
    {0x204, true, {6, 7}, BoxIcon::kNone, 0, 0},      // Past the last button.
    {0x4304, true, {6, 7, 9}, BoxIcon::kNone, 0, 0},  // Help is not a default
                                                      // past 3.
    {0x4204, true, {6, 7, 9}, BoxIcon::kNone, 2, 0},
    {0x4000, true, {1, 9}, BoxIcon::kNone, 0, 1},
    {0x2010, true, {1}, BoxIcon::kError, 0, 1},
    {0x10004, true, {6, 7}, BoxIcon::kNone, 0, 0},  // High bits do not count.
};

TEST(BoxStyleTest, ReadsStylesAsWindowsDoes) {
  for (const StyleCase& c : kStyleCases) {
    const BoxLayout layout = LayoutForStyle(c.style, ButtonLanguage::kEnglish);
    // Names the style in each failure message of this pass, since all rows share the same
    // expectation lines.
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
    EXPECT_EQ(layout.valid, c.valid);
    // For a refused style only `valid` is compared; the other columns of such a row are not looked
    // at.
    if (!c.valid) continue;
    EXPECT_EQ(IdsOf(layout), c.buttons);
    EXPECT_EQ(layout.icon, c.icon);
    EXPECT_EQ(layout.default_index, c.default_index);
    EXPECT_EQ(layout.escape_result, c.escape_result);
  }
}

TEST(BoxStyleTest, SystemModalStaysOnTop) {
  EXPECT_TRUE(LayoutForStyle(0x1000, ButtonLanguage::kEnglish).stays_on_top);
  EXPECT_FALSE(LayoutForStyle(0x2000, ButtonLanguage::kEnglish).stays_on_top);
  // 0x3000 contains the 0x1000 bit, so this fails if the flag is tested by that bit alone.
  EXPECT_FALSE(LayoutForStyle(0x3000, ButtonLanguage::kEnglish).stays_on_top);
}

TEST(BoxStyleTest, CaptionsInTheUsersLanguage) {
  const BoxLayout english = LayoutForStyle(3, ButtonLanguage::kEnglish);
  const BoxLayout japanese = LayoutForStyle(3, ButtonLanguage::kJapanese);
  EXPECT_EQ(english.buttons[0].caption, "&Yes");
  EXPECT_EQ(japanese.buttons[0].caption, "はい(&Y)");
  EXPECT_EQ(japanese.buttons[2].caption, "キャンセル");
  // Index 1 is the No button, whose Japanese caption carries its letter in brackets at the end:
  // "いいえ(&N)".
  EXPECT_EQ(AcceleratorOf(japanese.buttons[1].caption), 'N');
  EXPECT_EQ(AcceleratorOf("Cancel"), 0);
  // The "&&" is a literal "&", so the search must go on past the 'D' to the single mark before
  // 'g'.
  EXPECT_EQ(AcceleratorOf("R&&D &go"), 'g');
  EXPECT_EQ(WithoutAccelerator("R&&D &go"), "R&D go");
}

// The locale asked for in LC_ALL, and the language of the buttons: that of
// the locale the program gets, which is "C" when the one asked for is not
// installed.
TEST(BoxStyleTest, ButtonLanguageOfTheLocaleInEffect) {
  // The first row needs ja_JP.UTF-8 installed on the machine that runs the test; without it the
  // locale stays "C" and the answer is English.
  const struct {
    const char* lc_all;
    ButtonLanguage language;
  } cases[] = {
      {"ja_JP.UTF-8", ButtonLanguage::kJapanese},
      {"ja_NOPE.UTF-8", ButtonLanguage::kEnglish},
      {"C.UTF-8", ButtonLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    // As the program starts: in "C", then the environment's locale.
    std::setlocale(LC_ALL, "C");
    setenv("LC_ALL", c.lc_all, 1);
    // The empty name takes the locale from the environment, where LC_ALL outranks the other
    // variables. A failed call leaves the locale unchanged, so without the reset to "C" above, the
    // ja_NOPE row would still see the Japanese locale of the row before.
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(UserButtonLanguage(), c.language) << "LC_ALL=" << c.lc_all;
  }
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

TEST(BoxStyleTest, ClipboardTextInTheWindowsLayout) {
  const BoxLayout layout = LayoutForStyle(3, ButtonLanguage::kEnglish);
  // Spelled out instead of built with a count, so that a wrong length in ClipboardText shows.
  const std::string dashes = "---------------------------\r\n";
  EXPECT_EQ(ClipboardText("Cap", "Line 1\r\nLine 2", layout.buttons),
            dashes + "Cap\r\n" + dashes + "Line 1\r\nLine 2\r\n" + dashes +
                "Yes   No   Cancel   \r\n" + dashes);
}

}  // namespace
}  // namespace vosperin
