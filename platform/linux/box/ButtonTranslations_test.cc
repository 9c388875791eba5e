#include "platform/linux/box/ButtonTranslations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace vosperin {
namespace {

// The box a locale gets, read from the Qt catalogs installed here
// (qt6-translations-l10n).
struct LocaleCase {
  const char* locale;
  std::uint32_t style;
  std::vector<std::string> captions;
  std::string letters;  // One per button; "-" where no letter presses it.
  std::string copied;   // The buttons' line of the Ctrl+C text.
};

const LocaleCase kLocaleCases[] = {
    // Qt marks Ja and Nein itself.
    {"de_DE.UTF-8",
     3,
     {"&Ja", "&Nein", "Abbrechen"},
     "JN-",
     "Ja   Nein   Abbrechen   "},
    // Qt marks none of these; each keeps a letter, as in Windows.
    {"de_DE.UTF-8",
     2,
     {"&Abbrechen", "&Wiederholen", "&Ignorieren"},
     "AWI",
     "Abbrechen   Wiederholen   Ignorieren   "},
    // Try Again is worded as Retry; Weiter takes the next free letter.
    {"de_DE.UTF-8",
     0x4006,
     {"Abbrechen", "&Wiederholen", "W&eiter", "Hilfe"},
     "-WE-",
     "Abbrechen   Wiederholen   Weiter   Hilfe   "},
    {"de_AT.UTF-8@euro", 0, {"OK"}, "-", "OK   "},
    {"fr_FR.UTF-8", 4, {"&Oui", "&Non"}, "ON", "Oui   Non   "},
    {"fr_FR.UTF-8",
     2,
     {"&Abandonner", "&Réessayer", "&Ignorer"},
     "ARI",
     "Abandonner   Réessayer   Ignorer   "},
    // No catalog for the territory: the language's.
    {"fr_CA.UTF-8",
     6,
     {"Annuler", "&Réessayer", "&Continuer"},
     "-RC",
     "Annuler   Réessayer   Continuer   "},
    // English where no catalog is installed, and in C and POSIX.
    {"C.UTF-8", 3, {"&Yes", "&No", "Cancel"}, "YN-", "Yes   No   Cancel   "},
    {"POSIX", 5, {"&Retry", "Cancel"}, "R-", "Retry   Cancel   "},
    {"xx_YY.UTF-8", 4, {"&Yes", "&No"}, "YN", "Yes   No   "},
};

TEST(ButtonTranslationsTest, CaptionsLettersAndCopyInTheLocalesLanguage) {
  for (const LocaleCase& c : kLocaleCases) {
    SCOPED_TRACE(testing::Message()
                 << c.locale << ", style 0x" << std::hex << c.style);
    const BoxModel model = MessageBoxModel(
        c.style, ButtonCaptionsFor(c.locale, QtTranslationsFolder()));
    std::vector<std::string> captions;
    std::string letters;
    for (const BoxButton& button : model.buttons) {
      captions.push_back(button.caption);
      letters += button.letter != 0 ? button.letter : '-';
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(letters, c.letters);
    // The letter presses its button, in either case.
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (letters[i] == '-') continue;
      EXPECT_EQ(model.ButtonForKey(std::tolower(letters[i])), i);
    }
    const std::string clip = model.ClipboardText("C", "T");
    EXPECT_NE(clip.find("\r\n" + c.copied + "\r\n"), std::string::npos) << clip;
  }
}

// A catalog cut short or no catalog at all: what was read before the cut,
// never more, and never a read past the end.
TEST(ButtonTranslationsTest, DamagedCatalogsGiveWhatCouldBeRead) {
  const std::string real = QtTranslationsFolder() + "/qtbase_de.qm";
  std::ifstream file(real, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)),
                          std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1000u) << real;
  const auto whole = ReadQtCatalog(real, {"QPlatformTheme"});
  EXPECT_EQ(whole.at({"QPlatformTheme", "&Yes"}), "&Ja");

  const std::string cut = testing::TempDir() + "/cut.qm";
  for (std::size_t size :
       {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{20},
        bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(size);
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, size);
    for (const auto& [key, translation] :
         ReadQtCatalog(cut, {"QPlatformTheme"}))
      EXPECT_EQ(whole.at(key), translation);
  }
  std::ofstream(cut, std::ios::binary) << "not a catalog at all";
  EXPECT_TRUE(ReadQtCatalog(cut, {"QPlatformTheme"}).empty());
  EXPECT_TRUE(ReadQtCatalog(cut + ".missing", {"QPlatformTheme"}).empty());
  std::remove(cut.c_str());
}

}  // namespace
}  // namespace vosperin
