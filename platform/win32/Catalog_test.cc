#include "platform/win32/Catalog.h"

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

// The tables are made from the catalogs and numbered as MessageId is: a
// text of each language lands under its id.
TEST(CatalogTest, EachLanguageHasItsTextsUnderTheirIds) {
  const HMODULE program = GetModuleHandleW(nullptr);
  const struct {
    LANGID language;
    MessageId id;
    const wchar_t* text;
  } cases[] = {
      {MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL), SErrorCaption, L"Fehler"},
      {MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL), SOutOfMemory,
       L"Mémoire insuffisante"},
      {MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL), SDiskFull, L"Диск заполнен"},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SOkButton,
       L"确定"},
      {MAKELANGID(LANG_KOREAN, SUBLANG_NEUTRAL), SFailureCaption,
       L"응용 프로그램 오류"},
      {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), SBadOption,
       L"Vosperin：起動時オプションが不正です。"},
      {MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL), SQuestionMeaning, L"Frage"},
      // What a screen reader says of the icon.
      {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), SErrorMeaning, L"ｴﾗｰ"},
      {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), SIconDescription, L"ｱｲｺﾝ"},
      // English is the program's own: no table.
      {MAKELANGID(LANG_ENGLISH, SUBLANG_NEUTRAL), SErrorCaption, L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResourceText(program, c.id, c.language), c.text)
        << "language " << c.language << ", message " << c.id;
}

// In code page 932 every text is the Japanese one, byte for byte.
TEST(CatalogTest, JapaneseTextsAreExactInCodePage932) {
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is not 932";
  for (int id = 0; id < kMessageCount; ++id)
    EXPECT_EQ(CatalogText(GetModuleHandleW(nullptr), MessageId(id)),
              JapaneseText(MessageId(id)))
        << "message " << id;
}

}  // namespace
}  // namespace vosperin
