#include "platform/linux/Catalog.h"

#include <libintl.h>
#include <unistd.h>

#include <cstring>

#include "encoding/CharacterSets.h"
#include "platform/linux/ProgramFolder.h"
#include "platform/linux/box/ButtonTranslations.h"

namespace vosperin {
namespace {

constexpr char kDomain[] = "vosperin";

// The build gives where the catalogs are installed, relative to the
// program's folder.
#ifndef VOSPERIN_LOCALE_FOLDER
#define VOSPERIN_LOCALE_FOLDER "../share/locale"
#endif

// Every language has a Japanese catalog beside it, so its presence tells a
// folder that holds the program's catalogs from one that does not.
bool HoldsCatalogs(const std::string& folder) {
  return access((folder + "/ja/LC_MESSAGES/vosperin.mo").c_str(), R_OK) == 0;
}

void BindCatalogs(CodePageId code_page) {
  static const bool bound = [] {
    bindtextdomain(kDomain, CatalogFolder().c_str());
    return true;
  }();
  static_cast<void>(bound);
  // The texts come in the encoding of the user's bytes, whatever the
  // catalog is written in.
  bind_textdomain_codeset(kDomain, NameOfCodePage(code_page).c_str());
}

}  // namespace

std::string CatalogFolder() {
  const std::string program = ProgramFolder();
  const std::string installed = program + VOSPERIN_LOCALE_FOLDER;
  return HoldsCatalogs(installed) ? installed : program + "locale";
}

std::string CatalogText(MessageId id, CodePageId code_page) {
  BindCatalogs(code_page);
  const char* english = EnglishText(id);
  const char* context = TextContext(id);
  if (context == nullptr) return dgettext(kDomain, english);
  // A catalog keys a text in a context as the context, EOT and the text;
  // with no translation gettext hands the key back.
  const std::string key = std::string(context) + '\004' + english;
  const char* found = dgettext(kDomain, key.c_str());
  return found == key.c_str() ? english : found;
}

IconWords UserIconWords(BoxIcon icon) {
  return IconWordsOf(
      icon, [](MessageId id) { return CatalogText(id, kCodePageUtf8); });
}

std::string MessagesLanguage() {
  BindCatalogs(kCodePageUtf8);
  // The header of the catalog gettext picked names its language; with no
  // catalog the empty text comes back.
  const std::string header = dgettext(kDomain, "");
  constexpr char kField[] = "Language: ";
  const std::size_t field = header.find(kField);
  if (!header.empty() && field != std::string::npos) {
    const std::size_t start = field + std::strlen(kField);
    return header.substr(start, header.find('\n', start) - start);
  }
  // No catalog speaks the user's language, so the texts are English, and
  // so are the buttons: LANGUAGE=nl over a German locale does not give
  // English texts under German buttons.
  return "C";
}

ButtonLanguage UserButtonLanguage() {
  // The language the program's texts speak: LANGUAGE and the locale in
  // effect, as gettext reads them, not the variables that asked for a
  // locale: one that is not installed leaves the program in "C", whose
  // texts are English.
  return MessagesLanguage().rfind("ja", 0) == 0 ? ButtonLanguage::kJapanese
                                                : ButtonLanguage::kEnglish;
}

ButtonCaptions UserButtonCaptions() {
  // Japanese keeps the captions, and the letters, of the Windows box.
  if (UserButtonLanguage() == ButtonLanguage::kJapanese)
    return CaptionsIn(ButtonLanguage::kJapanese);
  return ButtonCaptionsFor(MessagesLanguage(), QtTranslationsFolder());
}

}  // namespace vosperin
