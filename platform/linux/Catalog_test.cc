#include "platform/linux/Catalog.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iterator>

#include "platform/fake/FakePlatform.h"
#include "platform/linux/box/BoxModel.h"
#include "platform/linux/box/ButtonTranslations.h"

namespace vosperin {
namespace {

// Starts the locale as the program does: LC_ALL and LANGUAGE from the
// environment (unset when empty), then setlocale. Put back to "C" after.
class LocaleScope {
 public:
  LocaleScope(const char* lc_all, const char* language) {
    std::setlocale(LC_ALL, "C");
    setenv("LC_ALL", lc_all, 1);
    if (*language != '\0')
      setenv("LANGUAGE", language, 1);
    else
      unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "");
  }
  ~LocaleScope() {
    unsetenv("LC_ALL");
    unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C");
  }
};

// The Japanese texts as they read, in the order of MessageId.
const char* const kJapaneseReadable[] = {
    "Vosperin：起動時オプションが不正です。",
    "Vosperin：この ﾌｧｲﾙ が見つかりません。",
    "Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。",
    "Vosperin：どの ﾎﾞﾀﾝ を押すか尋ねる画面も端末もありません。",
    "ｴﾗｰ",
    "OK",
    "%sがﾓｼﾞｭｰﾙ %s の\n%p で発生しました。\n%s%s\n",
    "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ",
    "'%s' は整数ではありません",
    "ﾌｧｲﾙが見つかりません",
    "不正なﾌｧｲﾙ名です",
    "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます",
    "ﾌｧｲﾙへのｱｸｾｽが拒否されました",
    "ﾌｧｲﾙの末尾以降を読み込みました",
    "ﾃﾞｨｽｸがいっぱいです",
    "入力値が数値ではありません",
    "I/O ｴﾗｰ (%d)",
    "ﾒﾓﾘが足りません",
    "ｴﾗｰ",
    "質問",
    "警告",
    "情報",
    "ｱｲｺﾝ",
    "Vosperin：起動時オプションが不正です。",
};
static_assert(std::size(kJapaneseReadable) == kMessageCount,
              "one readable text for every message");

// In a Japanese locale every text is the Japanese one, byte for byte: the
// code-page-932 bytes in a Shift_JIS locale (those the core's tests read),
// UTF-8 in a UTF-8 one.
TEST(CatalogTest, JapaneseTextsAreExactInBothJapaneseLocales) {
  {
    LocaleScope locale("ja_JP.SJIS", "");
    for (int id = 0; id < kMessageCount; ++id)
      EXPECT_EQ(CatalogText(MessageId(id), kCodePageShiftJis),
                JapaneseText(MessageId(id)))
          << "ja_JP.SJIS, message " << id;
  }
  LocaleScope locale("ja_JP.UTF-8", "");
  for (int id = 0; id < kMessageCount; ++id)
    EXPECT_EQ(CatalogText(MessageId(id), kCodePageUtf8), kJapaneseReadable[id])
        << "ja_JP.UTF-8, message " << id;
}

// The locale, LANGUAGE as gettext reads it, and the language that speaks.
struct LanguageCase {
  const char* lc_all;
  const char* language;  // LANGUAGE; "" for unset.
  const char* failure_caption;
  const char* messages_language;
};

const LanguageCase kLanguageCases[] = {
    {"de_DE.UTF-8", "", "Anwendungsfehler", "de"},
    {"fr_FR.UTF-8", "", "Erreur d'application", "fr"},
    {"en_US.UTF-8", "", "Application Error", "C"},
    {"C.UTF-8", "", "Application Error", "C"},
    // A locale that is not installed leaves the program in "C".
    {"xx_YY.UTF-8", "", "Application Error", "C"},
    // LANGUAGE comes before the locale, its first known language first.
    {"fr_FR.UTF-8", "de", "Anwendungsfehler", "de"},
    {"de_DE.UTF-8", "nl:fr", "Erreur d'application", "fr"},
    {"de_DE.UTF-8", "ja", "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ", "ja"},
    {"de_DE.UTF-8", "es", "Error de la aplicación", "es"},
    {"de_DE.UTF-8", "it", "Errore dell'applicazione", "it"},
    // Brazil's words and Portugal's, by the locale and by LANGUAGE.
    {"pt_BR.UTF-8", "", "Erro do aplicativo", "pt_BR"},
    {"pt_PT.UTF-8", "", "Erro da aplicação", "pt_PT"},
    {"de_DE.UTF-8", "pt_BR", "Erro do aplicativo", "pt_BR"},
    {"de_DE.UTF-8", "pt_PT", "Erro da aplicação", "pt_PT"},
    {"de_DE.UTF-8", "pt", "Erro da aplicação", "pt_PT"},
    {"de_DE.UTF-8", "ru", "Ошибка приложения", "ru"},
    {"de_DE.UTF-8", "zh_CN", "应用程序错误", "zh_CN"},
    {"de_DE.UTF-8", "ko", "응용 프로그램 오류", "ko"},
    // A language without a catalog: English, and the buttons with it, not
    // the locale's.
    {"de_DE.UTF-8", "nl", "Application Error", "C"},
};

TEST(CatalogTest, TextsSpeakTheUsersLanguageElseEnglish) {
  for (const LanguageCase& c : kLanguageCases) {
    LocaleScope locale(c.lc_all, c.language);
    EXPECT_EQ(CatalogText(SFailureCaption, kCodePageUtf8), c.failure_caption)
        << "LC_ALL=" << c.lc_all << " LANGUAGE=" << c.language;
    EXPECT_EQ(MessagesLanguage(), c.messages_language)
        << "LC_ALL=" << c.lc_all << " LANGUAGE=" << c.language;
  }
}

// The buttons speak the texts' language, LANGUAGE included.
TEST(CatalogTest, ButtonsFollowLanguageToo) {
  {
    LocaleScope locale("fr_FR.UTF-8", "de");
    EXPECT_EQ(UserButtonCaptions().at(kIdCancel), "Abbrechen");
  }
  {
    // Qt words the buttons in Brazil's Portuguese.
    LocaleScope locale("pt_BR.UTF-8", "");
    EXPECT_EQ(UserButtonCaptions().at(kIdCancel), "Cancelar");
  }
  {
    LocaleScope locale("de_DE.UTF-8", "nl");
    EXPECT_EQ(UserButtonCaptions().at(kIdCancel), "Cancel");
  }
  LocaleScope locale("de_DE.UTF-8", "ja");
  EXPECT_EQ(UserButtonLanguage(), ButtonLanguage::kJapanese);
  EXPECT_EQ(UserButtonCaptions(), CaptionsIn(ButtonLanguage::kJapanese));
}

// What a screen reader says of the icon, in the texts' language: the icon's
// meaning (known in a context of its own, apart from the caption "Error")
// and what it is; English where no catalog speaks the language.
TEST(CatalogTest, IconWordsSpeakTheUsersLanguage) {
  const struct {
    const char* lc_all;
    const char* language;  // LANGUAGE; "" for unset.
    BoxIcon icon;
    IconWords words;
  } cases[] = {
      {"de_DE.UTF-8", "", BoxIcon::kQuestion, {"Frage", "Symbol"}},
      {"de_DE.UTF-8", "", BoxIcon::kError, {"Fehler", "Symbol"}},
      {"ja_JP.UTF-8", "", BoxIcon::kWarning, {"警告", "ｱｲｺﾝ"}},
      {"ja_JP.UTF-8", "", BoxIcon::kError, {"ｴﾗｰ", "ｱｲｺﾝ"}},
      {"fr_FR.UTF-8", "", BoxIcon::kInformation, {"Information", "Icône"}},
      {"de_DE.UTF-8", "nl", BoxIcon::kQuestion, {"Question", "Icon"}},
      {"C.UTF-8", "", BoxIcon::kError, {"Error", "Icon"}},
      {"de_DE.UTF-8", "", BoxIcon::kNone, {"", ""}},
  };
  for (const auto& c : cases) {
    LocaleScope locale(c.lc_all, c.language);
    const IconWords words = UserIconWords(c.icon);
    EXPECT_EQ(words.meaning, c.words.meaning)
        << "LC_ALL=" << c.lc_all << " LANGUAGE=" << c.language;
    EXPECT_EQ(words.description, c.words.description)
        << "LC_ALL=" << c.lc_all << " LANGUAGE=" << c.language;
  }
}

}  // namespace
// The locale asked for in LC_ALL, and the language of the buttons: that of
// the locale the program gets, which is "C" when the one asked for is not
// installed.
TEST(CatalogTest, ButtonLanguageOfTheLocaleInEffect) {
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
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(UserButtonLanguage(), c.language) << "LC_ALL=" << c.lc_all;
  }
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

}  // namespace vosperin
