/*
 * Narrows the locale's character set to one of two code pages, and looks up its language's legacy
 * one separately.
 */
#include "platform/linux/CodePage.h"

#include <langinfo.h>

#include <clocale>

#include "encoding/TextEncoding.h"

namespace vosperin {

CodePageId CodePageOfCharset(std::string_view charset) {
  return CodePageNamed(charset) == kCodePageShiftJis ? kCodePageShiftJis
                                                     : kCodePageUtf8;
}

CodePageId LocaleCodePage() { return CodePageOfCharset(nl_langinfo(CODESET)); }

CodePageId LocaleLanguageCodePage() {
  // A null locale argument queries the name without changing it.
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  return name != nullptr ? LanguageCodePage(name) : kUndecided;
}

}  // namespace vosperin
