/*
 * Walks, checks, decodes and writes UTF-8 over plain byte ranges, keeping no state between calls.
 * Utf8SequenceLength is the one judge of validity: the search for a bad byte and the decoder both
 * rest on it. The two boundary finders look only at continuation bits, so they work on invalid
 * bytes too.
 */
#include "encoding/Utf8.h"

#include <algorithm>
#include <cstring>

namespace vosperin {

// The result is an index into `bytes`, not a distance from `from`.
std::size_t AsciiRunEnd(const unsigned char* bytes, std::size_t from,
                        std::size_t size) {
  std::size_t i = from;
  for (std::uint64_t word; i + 8 <= size; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    // A set top bit in any of the eight bytes ends the fast pass; the byte loop then finds which.
    if (word & 0x8080808080808080u) break;
  }
  while (i < size && bytes[i] < 0x80) ++i;
  return i;
}

std::size_t Utf8CharacterStart(std::string_view bytes, std::size_t at,
                               std::size_t low) {
  // With six 0x80 bytes and `at` 4, three steps back end at 1.
  for (std::size_t i = 0;
       i < kMaxUtf8Continuation && at > low && at < bytes.size() &&
       IsUtf8Continuation(static_cast<unsigned char>(bytes[at]));
       ++i)
    --at;
  return at;
}

std::size_t Utf8NextCharacterStart(std::string_view bytes, std::size_t at,
                                   std::size_t high) {
  high = std::min(high, bytes.size());
  for (std::size_t i = 0;
       i < kMaxUtf8Continuation && at < high &&
       IsUtf8Continuation(static_cast<unsigned char>(bytes[at]));
       ++i)
    ++at;
  return at;
}

std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left) {
  const std::size_t length = Utf8LeadLength(p[0]);
  // Also keeps p[0] the only byte read for ASCII or a bad lead.
  if (length <= 1) return length;
  if (left < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!IsUtf8Continuation(p[i])) return 0;
  // The least character each length may hold: no overlong forms.
  constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const char32_t value = Utf8CodePoint(p, length);
  // E0 80 80 gives 0, below 0x800; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives
  // 0x110000.
  if (value < kLeast[length] || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return length;
}

std::size_t InvalidUtf8At(std::string_view bytes, std::size_t from) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = from;
  while (i < size) {
    i = AsciiRunEnd(p, i, size);
    if (i == size) break;
    const std::size_t length = Utf8SequenceLength(p + i, size - i);
    if (length == 0) return i;
    i += length;
  }
  return size;
}

char32_t DecodeUtf8(const unsigned char* p, std::size_t left,
                    std::size_t* length) {
  *length = Utf8SequenceLength(p, left);
  // A length of 1 keeps a caller's loop moving: a cut-off E6 97 reads as two U+FFFD.
  if (*length == 0) {
    *length = 1;
    return kReplacementCharacter;
  }
  return Utf8CodePoint(p, *length);
}

void AppendUtf8(char32_t code_point, std::string& out) {
  const auto c = static_cast<std::uint32_t>(code_point);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+65E5 splits into 6, 0x17 and 0x25, written E6 97 A5.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace vosperin
