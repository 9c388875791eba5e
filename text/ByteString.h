// Helpers for byte strings in the encoding of the user's bytes.
#ifndef VOSPERIN_TEXT_BYTESTRING_H_
#define VOSPERIN_TEXT_BYTESTRING_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vosperin {

class Texts;

/// The first `max_bytes` bytes of `text`, fewer when the last of them would
/// split a character (Texts::CharacterLength): a cut never splits one.
std::string CutToBytes(std::string_view text, std::size_t max_bytes,
                       Texts& texts);

/// A user's value as a warning echoes it: CutToBytes, and "..." after it
/// where something was cut off.
std::string EchoedValue(std::string_view text, std::size_t max_bytes,
                        Texts& texts);

/// `text` as the platform shows it: up to, not including, its first NUL
/// byte. A byte string reaches the system NUL-terminated, so a NUL inside
/// it ends the text there.
std::string_view UpToFirstNul(std::string_view text);

}  // namespace vosperin

#endif  // VOSPERIN_TEXT_BYTESTRING_H_
