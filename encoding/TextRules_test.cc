#include "encoding/TextRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vosperin {
namespace {

struct MarkCase {
  const char* message;
  const char* shown;
  std::vector<std::size_t> underlined;  // Byte offsets in `shown`.
};

const MarkCase kMarkCases[] = {
    {"R&D.txt", "RD.txt", {1}},  // "&" underlines the next letter.
    {"a&&b", "a&b", {}},         // "&&" shows one "&".
    {"a&&&b", "a&b", {2}},       // "&&" then "&b".
    {"end&", "end&", {}},        // A last "&" marks nothing and is shown.
    {"<b>x</b> &amp;", "<b>x</b> amp;", {9}},  // Markup shows as it stands.
    {"&a&b", "ab", {0, 1}},                    // Every mark underlines.
    {"ｴﾗｰ&ｱ", "ｴﾗｰｱ", {9}},                    // A Japanese letter, 3 bytes.
    {"line\r&next", "line\rnext", {5}},        // Line breaks stay.
};

TEST(TextRulesTest, AmpersandMarksTheAcceleratorOfTheErrorMessage) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(testing::Message() << "message «" << c.message << "»");
    std::vector<std::size_t> underlined;
    EXPECT_EQ(WithAcceleratorMarks(c.message, &underlined), c.shown);
    EXPECT_EQ(underlined, c.underlined);
  }
}

// The walk that every reader of a label shares, started anywhere: each
// character with where its bytes are, so that a reader can stop before a
// line break and go on from there.
TEST(TextRulesTest, WalksTheCharactersAsShown) {
  struct Shown {
    std::size_t at;
    std::size_t length;
    char32_t code_point;
    bool underlined;
    bool operator==(const Shown& other) const {
      return at == other.at && length == other.length &&
             code_point == other.code_point && underlined == other.underlined;
    }
  };
  const struct {
    const char* text;
    AmpersandRule rule;
    std::size_t from;
    std::vector<Shown> shown;
  } cases[] = {
      // A message: "&" is a character like any other.
      {"R&D",
       AmpersandRule::kAsItStands,
       0,
       {{0, 1, U'R', false}, {1, 1, U'&', false}, {2, 1, U'D', false}}},
      // A label: the "&" that marks is passed over, "&&" is its second.
      {"R&D&&",
       AmpersandRule::kAccelerator,
       0,
       {{0, 1, U'R', false}, {2, 1, U'D', true}, {4, 1, U'&', false}}},
      // A mark before a line break marks the break.
      {"a&\r\nb",
       AmpersandRule::kAccelerator,
       0,
       {{0, 1, U'a', false},
        {2, 1, U'\r', true},
        {3, 1, U'\n', false},
        {4, 1, U'b', false}}},
      // Started after the break.
      {"a&\r\nb", AmpersandRule::kAccelerator, 4, {{4, 1, U'b', false}}},
      // A marked Japanese letter; a byte that is no UTF-8 as U+FFFD.
      {"&\xE6\x97\xA5\xFF",
       AmpersandRule::kAccelerator,
       0,
       {{1, 3, U'\u65E5', true}, {4, 1, 0xFFFD, false}}},
      {"", AmpersandRule::kAccelerator, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "text «" << c.text << "» from " << c.from);
    ShownCharacters characters(c.text, c.rule, c.from);
    std::vector<Shown> shown;
    for (ShownCharacter one; characters.Next(one);)
      shown.push_back({one.at, one.length, one.code_point, one.underlined});
    EXPECT_TRUE(shown == c.shown);
  }
}

TEST(TextRulesTest, AmpersandMarksTheLetterAfterIt) {
  const struct {
    const char* label;
    const char* shown;
  } cases[] = {
      {"R&&D &go", "R&D go"},
      {"&Yes", "Yes"},
      {"end&", "end&"},  // The last "&" marks nothing and is shown.
      {"&", "&"},
      {"&&", "&"},
      {"a&&&", "a&&"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithoutAccelerator(c.label), c.shown) << c.label;
}

TEST(TextRulesTest, LineBreaksAndControlSpellings) {
  EXPECT_TRUE(IsBreakPair(U'\r', U'\n'));
  EXPECT_TRUE(IsBreakPair(U'\n', U'\r'));
  EXPECT_FALSE(IsBreakPair(U'\r', U'\r'));
  EXPECT_FALSE(IsBreakPair(U'\n', U'\n'));
  const struct {
    char32_t control;
    const char* spelling;
  } cases[] = {
      {0x1B, "^["}, {0x00, "^@"}, {0x7F, "^?"}, {0x9B, "M-^["}, {0x85, "M-^E"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsControl(c.control)) << c.spelling;
    EXPECT_EQ(ControlSpelling(c.control), c.spelling);
  }
  EXPECT_FALSE(IsControl(U' '));
  EXPECT_FALSE(IsControl(0xA0));
  // A whole text: each control spelled, the C1 ones only in UTF-8.
  const struct {
    const char* text;
    bool utf8;
    const char* spelled;
  } texts[] = {
      {"a\x1b[2Jb", true, "a^[[2Jb"},
      {"line\nbreak\r", true, "line^Jbreak^M"},
      {"csi \xC2\x9B"
       "1m",
       true, "csi M-^[1m"},
      {"csi \xC2\x9B"
       "1m",
       false,
       "csi \xC2\x9B"
       "1m"},
      {"\xC2\xA0 \xC2", true, "\xC2\xA0 \xC2"},
      {"", true, ""},
  };
  for (const auto& t : texts)
    EXPECT_EQ(SpelledControls(t.text, t.utf8), t.spelled) << t.text;
}

}  // namespace
}  // namespace vosperin
