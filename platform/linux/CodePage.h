// The ANSI code page of the Linux layer, taken from the locale's character
// set: a Shift_JIS family set is code page 932; anything else is treated as
// UTF-8, where no byte is a lead byte.
#ifndef VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
#define VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_

#include <string_view>

#include "encoding/TextEncoding.h"

namespace vosperin {

enum class CodePage { kShiftJis, kUtf8 };

/// The code page for a character-set name as nl_langinfo(CODESET) gives it.
CodePage CodePageOfCharset(std::string_view charset);

/// The code page of the current locale (call setlocale first).
CodePage LocaleCodePage();

/// The legacy Windows code page of the current locale's language
/// (LanguageCodePage of its LC_CTYPE name), or 0 for none.
unsigned LocaleLanguageCodePage();

bool IsLeadByteIn(CodePage code_page, unsigned char byte);

/// The number of `code_page` among the code pages of the file's text.
CodePageId CodePageIdOf(CodePage code_page);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
