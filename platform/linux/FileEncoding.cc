#include "platform/linux/FileEncoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/encoding/Utf8.h"

namespace vosperin {
namespace {

const char* IconvCharsetOf(CodePageId code_page) {
  switch (code_page) {
    case kCodePageShiftJis:
      return "CP932";
    case kCodePageEucJp:
      return "EUC-JP";
    default:
      return "UTF-8";
  }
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
  Converter converter("UTF-8", IconvCharsetOf(code_page));
  if (!converter.Opened()) return false;
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  std::string unused;
  const bool valid = converter.Convert(&in, &in_left, unused);
  return valid && in_left == 0;
}

CodePageId CodePageIdOf(CodePage code_page) {
  return code_page == CodePage::kShiftJis ? kCodePageShiftJis : kCodePageUtf8;
}

std::string CodePageToUtf8(std::string_view bytes, CodePageId code_page) {
  return code_page == kCodePageUtf8
             ? ValidUtf8(bytes)
             : IconvToUtf8(bytes, IconvCharsetOf(code_page));
}

CodePageId DecideFileEncoding(std::string_view text, CodePageId settled,
                              CodePage locale) {
  return DecideEncoding(text, settled, CodePageIdOf(locale), IconvCheck());
}

std::string Utf8ToLocale(std::string_view utf8, CodePage locale) {
  if (locale == CodePage::kUtf8) return std::string(utf8);
  Converter converter(IconvCharsetOf(CodePageIdOf(locale)), "UTF-8");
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

std::string TextInLocale(std::string_view text, CodePageId code_page,
                         CodePage locale) {
  if (locale == CodePage::kShiftJis && code_page == kCodePageShiftJis)
    return std::string(text);
  return Utf8ToLocale(CodePageToUtf8(text, code_page), locale);
}

}  // namespace vosperin
