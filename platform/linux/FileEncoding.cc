#include "platform/linux/FileEncoding.h"

#include <string>
#include <vector>

#include "encoding/Utf8.h"
#include "platform/linux/Iconv.h"
#include "platform/linux/box/LargePages.h"

namespace vosperin {
namespace {

// The first code page number given to a character set that only iconv
// knows by name; Windows numbers stay below it.
constexpr CodePageId kFirstNamedOnly = 0x10000;

// The names of the character sets that only iconv knows, in the order they
// were named.
std::vector<std::string>& NamedOnly() {
  static std::vector<std::string> names;
  return names;
}

// The iconv name of a code page: the name it goes by, or the name of a
// set that only iconv knows.
std::string IconvCharsetOf(CodePageId code_page) {
  if (code_page >= kFirstNamedOnly &&
      code_page - kFirstNamedOnly < NamedOnly().size())
    return NamedOnly()[code_page - kFirstNamedOnly];
  return NameOfCodePage(code_page);
}

// `bytes` as UTF-8 with each invalid sequence as U+FFFD.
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

// `bytes` in the iconv character set `charset` as UTF-8, each byte that
// starts no valid character as U+FFFD.
std::string IconvToUtf8(std::string_view bytes, const char* charset) {
  IconvConverter converter("UTF-8", charset);
  if (!converter.Opened()) return ValidUtf8(bytes);
  return converter.Convert(bytes, [](std::string_view) {
    return IconvConverter::Replacement{kUtf8Replacement, 1};
  });
}

}  // namespace

bool IconvCheck::IsValidIn(CodePageId code_page, std::string_view bytes) const {
  IconvConverter converter("UTF-8", IconvCharsetOf(code_page).c_str());
  if (!converter.Opened()) return false;
  bool valid = true;
  // The first sequence that cannot be converted settles it.
  converter.Convert(bytes, [&valid](std::string_view rest) {
    valid = false;
    return IconvConverter::Replacement{{}, rest.size()};
  });
  return valid;
}

CodePageId IconvCodePageNamed(std::string_view name) {
  const CodePageId code_page = CodePageNamed(name);
  if (code_page != kUndecided)
    return IconvKnows(IconvCharsetOf(code_page).c_str()) ? code_page
                                                         : kUndecided;
  const std::string charset(name);
  if (!IconvKnows(charset.c_str())) return kUndecided;
  std::vector<std::string>& named = NamedOnly();
  for (std::size_t i = 0; i < named.size(); ++i)
    if (named[i] == charset) return kFirstNamedOnly + i;
  named.push_back(charset);
  return kFirstNamedOnly + static_cast<CodePageId>(named.size() - 1);
}

std::string CodePageToUtf8(std::string_view bytes, CodePageId code_page) {
  return code_page == kCodePageUtf8
             ? ValidUtf8(bytes)
             : IconvToUtf8(bytes, IconvCharsetOf(code_page).c_str());
}

CodePageId DecideFileEncoding(std::string_view text, CodePageId settled,
                              CodePage locale, CodePageId language_code_page) {
  return DecideEncoding(text, settled, CodePageIdOf(locale), language_code_page,
                        IconvCheck());
}

std::string Utf8ToLocale(std::string_view utf8, CodePage locale) {
  if (locale == CodePage::kUtf8) return std::string(utf8);
  IconvConverter converter(IconvCharsetOf(CodePageIdOf(locale)).c_str(),
                           "UTF-8");
  if (!converter.Opened()) return std::string(utf8);
  // A character the set lacks: one "?" for all of its bytes.
  return converter.Convert(utf8, [](std::string_view rest) {
    return IconvConverter::Replacement{
        "?",
        Utf8SequenceLength(reinterpret_cast<const unsigned char*>(rest.data()),
                           rest.size())};
  });
}

std::string_view Utf8View(std::string_view text, CodePageId code_page,
                          std::string& converted) {
  if (code_page == kCodePageUtf8 && InvalidUtf8At(text) == text.size())
    return text;
  converted = CodePageToUtf8(text, code_page);
  return converted;
}

std::string_view TextInLocale(std::string_view text, CodePageId code_page,
                              CodePage locale, std::string& converted) {
  if (locale == CodePage::kShiftJis && code_page == kCodePageShiftJis)
    return text;
  const std::string_view utf8 = Utf8View(text, code_page, converted);
  if (locale == CodePage::kUtf8) return utf8;
  std::string in_locale = Utf8ToLocale(utf8, locale);
  converted = std::move(in_locale);
  return converted;
}

}  // namespace vosperin
