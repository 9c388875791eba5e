#include "platform/win32/WideText.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/Messages.h"

namespace vosperin {
namespace {

// The decision with the system's own code pages (the tests run under code
// page 932).
TEST(WideTextTest, DecidesWithTheSystemsCodePages) {
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is not 932";
  const struct {
    const char* what;
    std::string text;
    CodePageId decided;
  } cases[] = {
      {"ASCII", "plain\r\n", 932},
      {"UTF-8", "日本語\r\n", kCodePageUtf8},
      {"Shift_JIS, the ANSI code page", "\x93\xFA\x96\x7B\x8C\xEA", 932},
      {"EUC-JP", "\xC6\xFC\xCB\xDC\xB8\xEC", kCodePageEucJp},
      {"valid in none", "a\x80\xFF", 932},
      // ､｢ in Shift_JIS, あ in EUC-JP: kana are likelier.
      {"Shift_JIS and EUC-JP", "\xA4\xA2", kCodePageEucJp},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecideEncoding(c.text, kUndecided, GetACP(), GetACP(),
                             Win32CodePageCheck()),
              c.decided)
        << c.what;
}

TEST(WideTextTest, NamesThatTheSystemConvertsFrom) {
  EXPECT_EQ(Win32CodePageNamed("windows-1251"), 1251u);
  EXPECT_EQ(Win32CodePageNamed("437"), 437u);
  EXPECT_EQ(Win32CodePageNamed("UTF-32LE"), kCodePageUtf32Le);
  EXPECT_EQ(Win32CodePageNamed("cp4242"), kUndecided);
  EXPECT_EQ(Win32CodePageNamed("no such set"), kUndecided);
}

TEST(WideTextTest, TextsReadAsWritten) {
  EXPECT_EQ(WideFrom("日本語", kCodePageUtf8), L"日本語");
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is not 932";
  // 表 (0x95 0x5C) in a file name.
  EXPECT_EQ(WideFrom("\x95\x5C.txt", CP_ACP), L"表.txt");
}

}  // namespace
}  // namespace vosperin
