#include "platform/linux/CodePage.h"

#include <langinfo.h>

#include <clocale>

#include "encoding/TextEncoding.h"
#include "encoding/Utf8.h"
#include "platform/linux/Iconv.h"
#include "platform/linux/box/LargePages.h"

namespace vosperin {

std::string ValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AdviseLargePages(out.data(), out.capacity());
  // Valid bytes are copied a whole span at a time, up to the next bad one.
  std::size_t from = 0;
  for (std::size_t bad; (bad = InvalidUtf8At(bytes, from)) < bytes.size();
       from = bad + 1) {
    out.append(bytes.data() + from, bad - from);
    out += kUtf8Replacement;
  }
  out.append(bytes.data() + from, bytes.size() - from);
  return out;
}

std::string IconvToUtf8(std::string_view bytes, const char* charset) {
  IconvConverter converter("UTF-8", charset);
  if (!converter.Opened()) return ValidUtf8(bytes);
  // U+FFFD for each byte that starts no valid character.
  return converter.Convert(bytes, [](std::string_view) {
    return IconvConverter::Replacement{kUtf8Replacement, 1};
  });
}

CodePage CodePageOfCharset(std::string_view charset) {
  return CodePageNamed(charset) == kCodePageShiftJis ? CodePage::kShiftJis
                                                     : CodePage::kUtf8;
}

CodePage LocaleCodePage() { return CodePageOfCharset(nl_langinfo(CODESET)); }

unsigned LocaleLanguageCodePage() {
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  return name != nullptr ? LanguageCodePage(name) : kUndecided;
}

bool IsLeadByteIn(CodePage code_page, unsigned char byte) {
  return code_page == CodePage::kShiftJis &&
         ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

std::string DecodeToUtf8(std::string_view bytes, CodePage code_page) {
  return code_page == CodePage::kShiftJis ? IconvToUtf8(bytes, "CP932")
                                          : ValidUtf8(bytes);
}

}  // namespace vosperin
