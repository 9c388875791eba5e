// The ANSI code page of the Linux layer, taken from the locale's character
// set: a Shift_JIS family set is code page 932; anything else is treated as
// UTF-8, where no byte is a lead byte.
#ifndef VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
#define VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_

#include <string>
#include <string_view>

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

/// `bytes` in `code_page` as UTF-8. A byte or sequence the code page does
/// not define becomes U+FFFD; nothing is dropped and nothing cuts the text.
std::string DecodeToUtf8(std::string_view bytes, CodePage code_page);

/// `bytes` as UTF-8 with each invalid sequence as U+FFFD.
std::string ValidUtf8(std::string_view bytes);

/// `bytes` in the iconv character set `charset` as UTF-8, each byte that
/// starts no valid character as U+FFFD.
std::string IconvToUtf8(std::string_view bytes, const char* charset);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_CODEPAGE_H_
