#include "encoding/TextEncoding.h"

#include <gtest/gtest.h>

namespace vosperin {
namespace {

// Each code page goes by one name, and that name reads back as it; the
// name is what the Linux layer hands iconv.
TEST(TextEncodingTest, EachCodePageGoesByANameThatReadsAsIt) {
  const struct {
    CodePageId code_page;
    const char* name;
  } cases[] = {
      {kCodePageUtf8, "UTF-8"},
      // Named without an order, each text shows its own.
      {kCodePageUtf16AnyOrder, "UTF-16"},
      {kCodePageUtf32AnyOrder, "UTF-32"},
      {kCodePageUtf16Le, "UTF-16LE"},
      {kCodePageUtf16Be, "UTF-16BE"},
      {kCodePageUtf32Le, "UTF-32LE"},
      {kCodePageUtf32Be, "UTF-32BE"},
      {kCodePageEucJp, "EUC-JP"},
      {20127, "ASCII"},  // Not "US-ASCII", its other name.
      {20866, "KOI8-R"},
      {21866, "KOI8-U"},
      {54936, "GB18030"},
      {28591, "ISO-8859-1"},  // Not "LATIN1".
      {28605, "ISO-8859-15"},
      // Windows' own sets by their numbers: CP932 is not quite Shift_JIS.
      {kCodePageShiftJis, "CP932"},
      {kCodePageGbk, "CP936"},
      {kCodePageUhc, "CP949"},
      {kCodePageBig5, "CP950"},
      {kCodePageWestern, "CP1252"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameOfCodePage(c.code_page), c.name) << c.code_page;
    EXPECT_EQ(CodePageNamed(c.name), c.code_page) << c.name;
  }
  // EUC-JP as Windows numbers it goes by the same name, which reads as the
  // other number.
  EXPECT_EQ(NameOfCodePage(kCodePageEucJpWindows), "EUC-JP");
}

// The code page Windows gives each language; the Baltic languages,
// Estonian among them, share 1257.
TEST(TextEncodingTest, EachLanguageHasTheCodePageWindowsGivesIt) {
  const struct {
    const char* locale;
    CodePageId code_page;
  } cases[] = {
      {"et_EE.UTF-8", 1257},
      {"lv_LV.UTF-8", 1257},
      {"lt_LT", 1257},
      {"de_DE.UTF-8", kCodePageWestern},
      {"fi_FI@euro", kCodePageWestern},
      {"sr_RS.UTF-8@latin", 1250},
      {"sr_RS.UTF-8", 1251},
      {"ar_EG.UTF-8", 1256},
      {"zh_TW.UTF-8", kCodePageBig5},
      {"zh_CN.UTF-8", kCodePageGbk},
      {"ja_JP.SJIS", kCodePageShiftJis},
      {"C.UTF-8", kUndecided},
      {"POSIX", kUndecided},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageCodePage(c.locale), c.code_page) << c.locale;
}

}  // namespace
}  // namespace vosperin
