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
      // Brazil's words and Portugal's.
      {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN), SNotFound,
       L"Vosperin: este arquivo não foi encontrado."},
      {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), SNotFound,
       L"Vosperin: não foi possível encontrar este ficheiro."},
      // A no-break space before the colon, which code page 1252 has.
      {MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL), SNotFound,
       L"Vosperin\u00a0: ce fichier est introuvable."},
      // English is the program's own: no table.
      {MAKELANGID(LANG_ENGLISH, SUBLANG_NEUTRAL), SErrorCaption, L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResourceText(program, c.id, c.language), c.text)
        << "language " << c.language << ", message " << c.id;
}

// Each language the user may speak, and the table that speaks it.
TEST(CatalogTest, EachLanguageFindsItsTable) {
  const struct {
    LANGID language;
    LANGID table;
  } cases[] = {
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN),
       MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL)},
      {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN),
       MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN)},
      {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE),
       MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE)},
      // Portuguese of no country named: Portugal's words.
      {MAKELANGID(LANG_PORTUGUESE, SUBLANG_NEUTRAL),
       MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE)},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE),
       MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL),
       MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TableLanguage(c.language), c.table) << "language " << c.language;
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
