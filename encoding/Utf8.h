// UTF-8 as both platform layers read and write it.
#ifndef VOSPERIN_ENCODING_UTF8_H_
#define VOSPERIN_ENCODING_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vosperin {

/// U+FFFD, the replacement character, in UTF-8.
inline constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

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
