#include "platform/linux/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace vosperin {
namespace {

TEST(CodePageTest, CharsetNamesOfTheShiftJisFamily) {
  for (const char* name :
       {"SHIFT_JIS", "shift_jis", "SJIS", "CP932", "WINDOWS-31J", "Shift-JIS"})
    EXPECT_EQ(CodePageOfCharset(name), CodePage::kShiftJis) << name;
  for (const char* name :
       {"UTF-8", "ANSI_X3.4-1968", "ISO-8859-1", "EUC-JP", "SJIS2", ""})
    EXPECT_EQ(CodePageOfCharset(name), CodePage::kUtf8) << name;
}

TEST(CodePageTest, LeadBytesOnlyInShiftJis) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsLeadByteIn(CodePage::kShiftJis, b), lead) << b;
    EXPECT_FALSE(IsLeadByteIn(CodePage::kUtf8, b)) << b;
  }
}

std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(CodePageTest, BadBytesBecomeReplacementCharactersAndNothingIsLost) {
  const struct {
    std::string bytes;
    CodePage code_page;
    std::string shown;
  } cases[] = {
      {"abc", CodePage::kUtf8, "abc"},
      {"caf\xC3\xA9", CodePage::kUtf8, "café"},
      {"a\xFF"
       "b",
       CodePage::kUtf8,
       "a\xEF\xBF\xBD"
       "b"},
      {"a\xC3", CodePage::kUtf8, "a\xEF\xBF\xBD"},  // Cut short.
      {"\xED\xA0\x80", CodePage::kUtf8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", CodePage::kUtf8, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // Overlong.
      {"\x82\xA0\xB1", CodePage::kShiftJis, "あｱ"},
      {"\x83\x5C", CodePage::kShiftJis, "ソ"},
      {"a\\b", CodePage::kShiftJis, "a\\b"},
      {"a\x82", CodePage::kShiftJis, "a\xEF\xBF\xBD"},  // Lead byte last.
      {"\xA0z", CodePage::kShiftJis, "\xEF\xBF\xBDz"},
      {"\x82\x20x", CodePage::kShiftJis, "\xEF\xBF\xBD x"},
      // Longer than the converter writes at a time: nothing is lost or
      // doubled where one piece ends and the next begins.
      {Repeated("\x82\xA0", 1 << 20) + "\xA0", CodePage::kShiftJis,
       Repeated("あ", 1 << 20) + "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeToUtf8(c.bytes, c.code_page), c.shown)
        << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace vosperin
