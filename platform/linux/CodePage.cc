/*
 * Maps the locale's character set to one of two code pages, and answers lead-byte and numbering
 * questions about them.
 */
#include "platform/linux/CodePage.h"

#include <langinfo.h>

#include <clocale>

#include "encoding/TextEncoding.h"

namespace vosperin {

CodePage CodePageOfCharset(std::string_view charset) {
  return CodePageNamed(charset) == kCodePageShiftJis ? CodePage::kShiftJis
                                                     : CodePage::kUtf8;
}

CodePage LocaleCodePage() { return CodePageOfCharset(nl_langinfo(CODESET)); }

unsigned LocaleLanguageCodePage() {
  // A null locale only asks for the current name and changes nothing.
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  return name != nullptr ? LanguageCodePage(name) : kUndecided;
}

bool IsLeadByteIn(CodePage code_page, unsigned char byte) {
  // 0xB1, between the two ranges, is a whole half-width katakana, not a lead byte.
  return code_page == CodePage::kShiftJis &&
         ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

CodePageId CodePageIdOf(CodePage code_page) {
  return code_page == CodePage::kShiftJis ? kCodePageShiftJis : kCodePageUtf8;
}

}  // namespace vosperin
