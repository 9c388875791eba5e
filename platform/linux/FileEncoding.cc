#include "platform/linux/FileEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <string>
#include <vector>

#include "encoding/Utf8.h"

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

// The iconv name of a code page.
std::string IconvCharsetOf(CodePageId code_page) {
  switch (code_page) {
    case kCodePageUtf8:
      return "UTF-8";
    case kCodePageEucJp:
    case kCodePageEucJpWindows:
      return "EUC-JP";
    case kCodePageUtf16Le:
      return "UTF-16LE";
    case kCodePageUtf16Be:
      return "UTF-16BE";
    case kCodePageUtf32Le:
      return "UTF-32LE";
    case kCodePageUtf32Be:
      return "UTF-32BE";
    case 20127:
      return "ASCII";
    case 20866:
      return "KOI8-R";
    case 21866:
      return "KOI8-U";
    case 54936:
      return "GB18030";
    default:
      break;
  }
  if (code_page > 28590 && code_page <= 28605)
    return "ISO-8859-" + std::to_string(code_page - 28590);
  if (code_page >= kFirstNamedOnly &&
      code_page - kFirstNamedOnly < NamedOnly().size())
    return NamedOnly()[code_page - kFirstNamedOnly];
  return "CP" + std::to_string(code_page);
}

bool IconvKnows(const std::string& charset) {
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(converter);
  return true;
}

// One iconv converter, closed by its owner.
class Converter {
 public:
  Converter(const char* to, const char* from)
      : converter_(iconv_open(to, from)) {}
  ~Converter() {
    if (Opened()) iconv_close(converter_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Opened() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

  // Converts from `*in` on into `out`, appending; stops at the end of the
  // input (true) or at a sequence it cannot convert (false), `*in` and
  // `*in_left` then pointing at it.
  bool Convert(char** in, std::size_t* in_left, std::string& out) {
    char buffer[4096];
    for (;;) {
      char* out_at = buffer;
      std::size_t out_left = sizeof buffer;
      const std::size_t done =
          iconv(converter_, in, in_left, &out_at, &out_left);
      out.append(buffer, static_cast<std::size_t>(out_at - buffer));
      if (done != static_cast<std::size_t>(-1)) return true;
      if (errno != E2BIG) return false;
    }
  }

 private:
  iconv_t converter_;
};

}  // namespace

bool IconvCheck::IsValidIn(CodePageId code_page, std::string_view bytes) const {
  Converter converter("UTF-8", IconvCharsetOf(code_page).c_str());
  if (!converter.Opened()) return false;
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  std::string unused;
  const bool valid = converter.Convert(&in, &in_left, unused);
  return valid && in_left == 0;
}

CodePageId IconvCodePageNamed(std::string_view name) {
  const CodePageId code_page = CodePageNamed(name);
  if (code_page != kUndecided)
    return IconvKnows(IconvCharsetOf(code_page)) ? code_page : kUndecided;
  const std::string charset(name);
  if (!IconvKnows(charset)) return kUndecided;
  std::vector<std::string>& named = NamedOnly();
  for (std::size_t i = 0; i < named.size(); ++i)
    if (named[i] == charset) return kFirstNamedOnly + i;
  named.push_back(charset);
  return kFirstNamedOnly + static_cast<CodePageId>(named.size() - 1);
}

CodePageId CodePageIdOf(CodePage code_page) {
  return code_page == CodePage::kShiftJis ? kCodePageShiftJis : kCodePageUtf8;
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
  Converter converter(IconvCharsetOf(CodePageIdOf(locale)).c_str(), "UTF-8");
  if (!converter.Opened()) return std::string(utf8);
  std::string out;
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  while (!converter.Convert(&in, &in_left, out)) {
    // A character the set lacks: one "?" for all of its bytes.
    out += '?';
    const std::size_t length =
        Utf8SequenceLength(reinterpret_cast<const unsigned char*>(in), in_left);
    const std::size_t skipped = length == 0 ? 1 : length;
    in += skipped;
    in_left -= skipped;
  }
  return out;
}

}  // namespace vosperin

namespace vosperin {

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
