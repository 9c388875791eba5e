// Helpers for byte strings in the ANSI code page.
#ifndef VOSPERIN_TEXT_BYTESTRING_H_
#define VOSPERIN_TEXT_BYTESTRING_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vosperin {

class Platform;

/// The first `max_bytes` bytes of `text`, one byte fewer when the last of
/// them would be the lead byte of a double-byte character: a cut never
/// splits a character.
std::string CutToBytes(std::string_view text, std::size_t max_bytes,
                       Platform& platform);

}  // namespace vosperin

#endif  // VOSPERIN_TEXT_BYTESTRING_H_
