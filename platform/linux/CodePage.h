// The code page of the Linux layer, taken from the locale's character set:
// a Shift_JIS family set is code page 932; anything else is treated as
// UTF-8, where no byte is a lead byte (IsLeadByteIn).
#ifndef VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
#define VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_

#include <string_view>

#include "encoding/TextEncoding.h"

namespace vosperin {

/// The code page for a character-set name as nl_langinfo(CODESET) gives
/// it: kCodePageShiftJis or kCodePageUtf8.
CodePageId CodePageOfCharset(std::string_view charset);

/// The code page of the current locale (call setlocale first).
CodePageId LocaleCodePage();

/// The legacy Windows code page of the current locale's language
/// (LanguageCodePage of its LC_CTYPE name), or kUndecided for none.
CodePageId LocaleLanguageCodePage();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
