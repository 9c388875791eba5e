// The program's own texts on Linux: gettext catalogs compiled from po/*.po
// by msgfmt, looked up as gettext looks (LANGUAGE, then the locale in
// effect for messages), English where no catalog answers.
#ifndef VOSPERIN_PLATFORM_LINUX_CATALOG_H_
#define VOSPERIN_PLATFORM_LINUX_CATALOG_H_

#include <string>

#include "platform/CodePages.h"
#include "platform/MessageIds.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {

/// The text of `id` in the user's language, in `code_page` (the locale's):
/// code-page-932 bytes in a Shift_JIS locale, else UTF-8.
std::string CatalogText(MessageId id, CodePageId code_page);

/// What a screen reader says of `icon` in the user's language, UTF-8.
IconWords UserIconWords(BoxIcon icon);

/// The language of the catalog the texts come from ("ja", "de", "zh_CN"),
/// chosen as gettext chooses (LANGUAGE, then the locale in effect for
/// messages), else "C" when no catalog speaks the user's language and the
/// texts are English: the language the buttons speak too.
std::string MessagesLanguage();

/// The language the user reads: that of the program's texts (LANGUAGE,
/// then the locale in effect for messages).
ButtonLanguage UserButtonLanguage();

/// The buttons' captions for the user's language (MessagesLanguage, so
/// LANGUAGE counts): Japanese as Windows words them, else Qt's from the
/// folder its translations are installed in.
ButtonCaptions UserButtonCaptions();

/// The folder the catalogs are read from: installed (VOSPERIN_LOCALE_FOLDER
/// relative to the program's folder), else locale/ beside the program, as
/// in the build tree.
std::string CatalogFolder();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_CATALOG_H_
