/*
 * Decodes UTF-16 of either byte order and re-encodes it as UTF-8. Utf8FromUtf16 calls DecodeUtf16
 * repeatedly, moves on by the length it reports and hands each character to AppendUtf8. Malformed
 * units become U+FFFD and decoding goes on.
 */
#include "encoding/Utf16.h"

#include "encoding/Utf8.h"

namespace vosperin {
namespace {

char32_t UnitAt(const unsigned char* p, ByteOrder order) {
  return order == ByteOrder::kLittleEndian
             ? static_cast<char32_t>(p[0] | p[1] << 8)
             : static_cast<char32_t>(p[0] << 8 | p[1]);
}

}  // namespace

char32_t DecodeUtf16(const unsigned char* p, std::size_t left, ByteOrder order,
                     std::size_t* length) {
  if (left < 2) {
    *length = 1;
    return kReplacementCharacter;
  }
  *length = 2;
  const char32_t unit = UnitAt(p, order);
  if (IsLowSurrogate(unit)) return kReplacementCharacter;
  if (!IsHighSurrogate(unit)) return unit;
  // Only a low surrogate completes the pair; anything else is left for the
  // next character.
  if (left < 4 || !IsLowSurrogate(UnitAt(p + 2, order)))
    return kReplacementCharacter;
  *length = 4;
  // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
  return 0x10000 + ((unit - 0xD800) << 10) + (UnitAt(p + 2, order) - 0xDC00);
}

std::string Utf8FromUtf16(std::string_view bytes, ByteOrder order) {
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Requiring two bytes here keeps an odd last byte from reaching DecodeUtf16.
  for (std::size_t i = 0, length = 0; i + 1 < bytes.size(); i += length)
    AppendUtf8(DecodeUtf16(p + i, bytes.size() - i, order, &length), out);
  return out;
}

}  // namespace vosperin
