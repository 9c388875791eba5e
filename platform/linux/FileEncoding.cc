#include "platform/linux/FileEncoding.h"

#include <string>
#include <vector>

#include "encoding/TextRules.h"
#include "encoding/Utf8.h"
#include "platform/linux/Iconv.h"
#include "platform/linux/memory/LargePages.h"

namespace vosperin {
namespace {

using std::string_view_literals::operator""sv;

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

// What iconv writes for "A€" in each of UTF-16 and UTF-32, with a mark of
// either order or in one order without: how a name, any of iconv's many
// and with or without "//IGNORE" or "//TRANSLIT", is known for one of them.
struct UnitProbe {
  std::string_view written;
  CodePageId code_page;
};
constexpr UnitProbe kUnitProbes[] = {
    {"\xFF\xFE"
     "A\0\xAC\x20"sv,
     kCodePageUtf16AnyOrder},
    {"\xFE\xFF\0A\x20\xAC"sv, kCodePageUtf16AnyOrder},
    {"A\0\xAC\x20"sv, kCodePageUtf16Le},
    {"\0A\x20\xAC"sv, kCodePageUtf16Be},
    {"\xFF\xFE\0\0A\0\0\0\xAC\x20\0\0"sv, kCodePageUtf32AnyOrder},
    {"\0\0\xFE\xFF\0\0\0A\0\0\x20\xAC"sv, kCodePageUtf32AnyOrder},
    {"A\0\0\0\xAC\x20\0\0"sv, kCodePageUtf32Le},
    {"\0\0\0A\0\0\x20\xAC"sv, kCodePageUtf32Be},
};

// UTF-16 or UTF-32 in the order `charset` has, by what iconv writes in it;
// kUndecided for any other set.
CodePageId UnitsNamed(const std::string& charset) {
  IconvConverter converter(charset.c_str(), "UTF-8");
  if (!converter.Opened()) return kUndecided;
  bool converted = true;
  const std::string written =
      converter.Convert("A€", [&converted](std::string_view rest) {
        converted = false;
        return IconvConverter::Replacement{{}, rest.size()};
      });
  for (const UnitProbe& probe : kUnitProbes)
    if (converted && written == probe.written) return probe.code_page;
  return kUndecided;
}

// `bytes` as UTF-8, a piece at a time: the valid spans as they lie, and
// U+FFFD for each byte that is not.
void WriteValidUtf8(std::string_view bytes, const TextSink& write) {
  std::size_t from = 0;
  for (std::size_t bad; (bad = InvalidUtf8At(bytes, from)) < bytes.size();
       from = bad + 1) {
    if (bad > from) write(bytes.substr(from, bad - from));
    write(kUtf8Replacement);
  }
  if (from < bytes.size()) write(bytes.substr(from));
}

// `bytes` in `code_page` as UTF-8, a piece at a time; a byte that starts no
// valid character becomes U+FFFD.
void WriteAsUtf8(std::string_view bytes, CodePageId code_page,
                 const TextSink& write) {
  if (code_page == kCodePageUtf8) return WriteValidUtf8(bytes, write);
  IconvConverter converter("UTF-8", IconvCharsetOf(code_page).c_str());
  if (!converter.Opened()) return WriteValidUtf8(bytes, write);
  converter.Convert(
      bytes,
      [](std::string_view) {
        return IconvConverter::Replacement{kUtf8Replacement, 1};
      },
      write);
}

// A character the locale's set lacks: one "?" for all of its bytes.
IconvConverter::Replacement MissingInLocale(std::string_view rest) {
  return IconvConverter::Replacement{
      "?",
      Utf8SequenceLength(reinterpret_cast<const unsigned char*>(rest.data()),
                         rest.size())};
}

}  // namespace

bool IconvCheck::IsValidIn(CodePageId code_page, std::string_view bytes) const {
  IconvConverter converter("UTF-8", IconvCharsetOf(code_page).c_str());
  if (!converter.Opened()) return false;
  bool valid = true;
  // The first sequence that cannot be converted settles it; what is
  // converted is not kept.
  converter.Convert(
      bytes,
      [&valid](std::string_view rest) {
        valid = false;
        return IconvConverter::Replacement{{}, rest.size()};
      },
      [](std::string_view) {});
  return valid;
}

CodePageId IconvCodePageNamed(std::string_view name) {
  // UTF-16 and UTF-32 are read beneath the reader, whatever the name.
  const std::string charset(name);
  if (const CodePageId units = UnitsNamed(charset)) return units;
  const CodePageId code_page = CodePageNamed(name);
  if (code_page != kUndecided)
    return IconvKnows(IconvCharsetOf(code_page).c_str()) ? code_page
                                                         : kUndecided;
  if (!IconvKnows(charset.c_str())) return kUndecided;
  std::vector<std::string>& named = NamedOnly();
  for (std::size_t i = 0; i < named.size(); ++i)
    if (named[i] == charset) return kFirstNamedOnly + i;
  named.push_back(charset);
  return kFirstNamedOnly + static_cast<CodePageId>(named.size() - 1);
}

std::string CodePageToUtf8(std::string_view bytes, CodePageId code_page) {
  // UTF-8 keeps its size; three bytes out for each byte in fits any other
  // set. The room is reserved, not filled: the system gives the memory only
  // as the text reaches it.
  std::string out;
  out.reserve(code_page == kCodePageUtf8 ? bytes.size()
                                         : bytes.size() * 3 + 16);
  AdviseLargePages(out.data(), out.capacity());
  WriteAsUtf8(bytes, code_page,
              [&out](std::string_view piece) { out += piece; });
  return out;
}

CodePageId DecideFileEncoding(std::string_view text, CodePageId settled,
                              CodePageId locale,
                              CodePageId language_code_page) {
  return DecideEncoding(text, settled, locale, language_code_page,
                        IconvCheck());
}

std::string_view Utf8View(std::string_view text, CodePageId code_page,
                          std::string& converted) {
  if (code_page == kCodePageUtf8 && InvalidUtf8At(text) == text.size())
    return text;
  converted = CodePageToUtf8(text, code_page);
  return converted;
}

void WriteInLocale(std::string_view text, CodePageId code_page,
                   CodePageId locale, const TextSink& write) {
  if (locale != kCodePageUtf8 && code_page == locale) return write(text);
  if (locale == kCodePageUtf8) return WriteAsUtf8(text, code_page, write);
  IconvConverter to_locale(IconvCharsetOf(locale).c_str(), "UTF-8");
  if (!to_locale.Opened()) return WriteAsUtf8(text, code_page, write);
  // Each piece of UTF-8 holds whole characters.
  WriteAsUtf8(text, code_page, [&](std::string_view utf8) {
    to_locale.Convert(utf8, MissingInLocale, write);
  });
}

std::string WarningInLocale(std::string_view line, CodePageId locale) {
  const std::string shown =
      SpelledControls(CodePageToUtf8(line, locale), true) + '\n';
  std::string out;
  WriteInLocale(shown, kCodePageUtf8, locale,
                [&out](std::string_view piece) { out += piece; });
  return out;
}

}  // namespace vosperin
