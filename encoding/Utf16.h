// UTF-16 as the reader and Qt's catalogs hold it: units of two bytes in
// either order, a character above U+FFFF as a pair of surrogates.
#ifndef VOSPERIN_ENCODING_UTF16_H_
#define VOSPERIN_ENCODING_UTF16_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vosperin {

/// The order of the bytes of a UTF-16 unit.
enum class ByteOrder { kLittleEndian, kBigEndian };

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

/// The character whose UTF-16 units begin at `p` (with `left` bytes from
/// there on, at least one), and in `length` how many bytes it takes. An odd
/// last byte reads as U+FFFD of one byte; a surrogate without its pair as
/// U+FFFD of two, what follows a high one left for the next character.
char32_t DecodeUtf16(const unsigned char* p, std::size_t left, ByteOrder order,
                     std::size_t* length);

/// UTF-16 `bytes` as UTF-8, each surrogate without its pair as U+FFFD. An
/// odd last byte is no character and is left out.
std::string Utf8FromUtf16(std::string_view bytes, ByteOrder order);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_UTF16_H_
