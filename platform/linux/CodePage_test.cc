/*
 * Pins which charset names select Shift_JIS and which byte values lead a two-byte character.
 */
#include "platform/linux/CodePage.h"

#include <gtest/gtest.h>

namespace vosperin {
namespace {

TEST(CodePageTest, CharsetNamesOfTheShiftJisFamily) {
  for (const char* name :
       {"SHIFT_JIS", "shift_jis", "SJIS", "CP932", "WINDOWS-31J", "Shift-JIS"})
    EXPECT_EQ(CodePageOfCharset(name), kCodePageShiftJis) << name;
  // SJIS2 shows that a known name must match whole, not as a prefix.
  for (const char* name :
       {"UTF-8", "ANSI_X3.4-1968", "ISO-8859-1", "EUC-JP", "SJIS2", ""})
    EXPECT_EQ(CodePageOfCharset(name), kCodePageUtf8) << name;
}

TEST(CodePageTest, LeadBytesOnlyInShiftJis) {
  for (int b = 0; b < 256; ++b) {
    // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana.
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsLeadByteIn(kCodePageShiftJis, b), lead) << b;
    EXPECT_FALSE(IsLeadByteIn(kCodePageUtf8, b)) << b;
  }
}

}  // namespace
}  // namespace vosperin
