// UTF-8 as both platform layers read and write it.
#ifndef VOSPERIN_ENCODING_UTF8_H_
#define VOSPERIN_ENCODING_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vosperin {

/// U+FFFD, the replacement character: what stands for what is no text.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
/// The same in UTF-8.
inline constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

/// How many bytes a UTF-8 sequence that begins with `lead` takes: 1 for
/// ASCII, 2 to 4 for a lead byte, 0 for a byte that begins none.
constexpr std::size_t Utf8LeadLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

/// The second to fourth bytes of a UTF-8 sequence are 10xxxxxx.
constexpr bool IsUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

/// A UTF-8 sequence has at most this many continuation bytes after its first.
inline constexpr std::size_t kMaxUtf8Continuation = 3;

/// `at` moved back over the continuation bytes there to the start of the
/// character that holds them: by at most kMaxUtf8Continuation, and never
/// before `low`. An `at` on a character's start, or at the end, stays.
std::size_t Utf8CharacterStart(std::string_view bytes, std::size_t at,
                               std::size_t low = 0);

/// `at` moved on over the continuation bytes there to the start of the next
/// character: by at most kMaxUtf8Continuation, and never past `high`. An
/// `at` on a character's start stays.
std::size_t Utf8NextCharacterStart(std::string_view bytes, std::size_t at,
                                   std::size_t high);

/// The character of the valid UTF-8 sequence of `length` bytes at `p`.
inline char32_t Utf8CodePoint(const unsigned char* p, std::size_t length) {
  if (length == 1) return p[0];
  char32_t value = p[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (p[i] & 0x3F);
  return value;
}

/// How many bytes from `from` on, up to `size`, are ASCII. Runs of ASCII
/// are passed over eight bytes at a time.
std::size_t AsciiRunEnd(const unsigned char* bytes, std::size_t from,
                        std::size_t size);

/// Length of the valid UTF-8 sequence at `p` (with `left` bytes from there
/// on), or 0 when it is not one: no overlong forms, no surrogates, nothing
/// above U+10FFFF.
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left);

/// Where the first byte from `from` on that begins no valid UTF-8 sequence
/// is, or `bytes`' size when there is none.
std::size_t InvalidUtf8At(std::string_view bytes, std::size_t from = 0);

/// The character at `p` (with `left` bytes from there on, at least one),
/// and in `length` how many bytes it takes. Bytes that are not a valid
/// UTF-8 sequence read as U+FFFD, one byte at a time.
char32_t DecodeUtf8(const unsigned char* p, std::size_t left,
                    std::size_t* length);

/// Appends `code_point` to `out` as UTF-8.
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_UTF8_H_
