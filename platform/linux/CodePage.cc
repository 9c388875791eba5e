#include "platform/linux/CodePage.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>

#include "encoding/TextEncoding.h"
#include "encoding/Utf8.h"
#include "platform/linux/LargePages.h"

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
  iconv_t converter = iconv_open("UTF-8", charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return ValidUtf8(bytes);
  std::string out;
  out.resize(bytes.size() * 3 + 16);
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  while (in_left > 0) {
    if (iconv(converter, &in, &in_left, &out_at, &out_left) !=
        static_cast<std::size_t>(-1))
      break;
    if (errno == E2BIG) break;  // Cannot happen: three bytes out per byte in.
    // An undefined byte, or a lead byte with no valid byte after it.
    std::copy(kUtf8Replacement.begin(), kUtf8Replacement.end(), out_at);
    out_at += kUtf8Replacement.size();
    out_left -= kUtf8Replacement.size();
    ++in;
    --in_left;
  }
  iconv_close(converter);
  out.resize(static_cast<std::size_t>(out_at - out.data()));
  return out;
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
