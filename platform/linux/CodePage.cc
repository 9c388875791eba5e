#include "platform/linux/CodePage.h"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vosperin {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence at `p`, or 0 when it is not one.
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left) {
  const unsigned char c = p[0];
  std::size_t length;
  std::uint32_t min;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    min = 0x10000;
  } else
    return 0;
  if (left < length) return 0;
  std::uint32_t value = c & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return length;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  // Valid bytes are copied a whole span at a time, up to the next bad one.
  std::size_t valid_from = 0;
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII are passed over eight bytes at a time.
    for (std::uint64_t word; i + 8 <= size; i += 8) {
      std::memcpy(&word, p + i, 8);
      if (word & 0x8080808080808080u) break;
    }
    while (i < size && p[i] < 0x80) ++i;
    if (i == size) break;
    const std::size_t length = Utf8SequenceLength(p + i, size - i);
    if (length != 0) {
      i += length;
      continue;
    }
    out.append(bytes.data() + valid_from, i - valid_from);
    out += kReplacement;
    valid_from = ++i;
  }
  out.append(bytes.data() + valid_from, size - valid_from);
  return out;
}

std::string ShiftJisToUtf8(std::string_view bytes) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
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
    std::copy(kReplacement.begin(), kReplacement.end(), out_at);
    out_at += kReplacement.size();
    out_left -= kReplacement.size();
    ++in;
    --in_left;
  }
  iconv_close(converter);
  out.resize(static_cast<std::size_t>(out_at - out.data()));
  return out;
}

}  // namespace

CodePage CodePageOfCharset(std::string_view charset) {
  for (const char* name :
       {"SHIFT_JIS", "SHIFT-JIS", "SJIS", "CP932", "WINDOWS-31J", "MS_KANJI"}) {
    if (charset.size() == std::char_traits<char>::length(name) &&
        strncasecmp(charset.data(), name, charset.size()) == 0)
      return CodePage::kShiftJis;
  }
  return CodePage::kUtf8;
}

CodePage LocaleCodePage() { return CodePageOfCharset(nl_langinfo(CODESET)); }

bool IsLeadByteIn(CodePage code_page, unsigned char byte) {
  return code_page == CodePage::kShiftJis &&
         ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

std::string DecodeToUtf8(std::string_view bytes, CodePage code_page) {
  return code_page == CodePage::kShiftJis ? ShiftJisToUtf8(bytes)
                                          : ValidUtf8(bytes);
}

std::string Cp932ToUtf8(std::string_view bytes) {
  return ShiftJisToUtf8(bytes);
}

}  // namespace vosperin
