// The program's own texts on Windows: string resources, one table a
// language, made at build time from the same po/*.po catalogs the Linux
// program reads (po/PoToRc.cmake), and numbered by MessageId.
#ifndef VOSPERIN_PLATFORM_WIN32_CATALOG_H_
#define VOSPERIN_PLATFORM_WIN32_CATALOG_H_

#include <windows.h>

#include <string>

#include "platform/MessageIds.h"

namespace vosperin {

/// The table that speaks `language`: its language's neutral one, but for
/// Chinese (simplified, else none) and Portuguese (Brazil's, else
/// Portugal's).
LANGID TableLanguage(LANGID language);

/// The language of the program's texts: Japanese where the user interface
/// speaks it or the ANSI code page is 932; else the user interface's.
LANGID MessagesLanguage();

/// The text of `id` in `language` from the module's string resources, as
/// UTF-16; empty when the module has none in that language.
std::wstring ResourceText(HMODULE module, MessageId id, LANGID language);

/// The text of `id` in the user's language, in the ANSI code page; English
/// where no table has it or the ANSI code page cannot show it.
std::string CatalogText(HMODULE module, MessageId id);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_CATALOG_H_
