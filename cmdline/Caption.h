// Deriving the message box's caption from the text file's name. Backslash
// and colon separate path parts, and so does slash where the platform's
// folders are separated by it (Linux); double-byte characters are stepped
// over whole.
#ifndef VOSPERIN_CMDLINE_CAPTION_H_
#define VOSPERIN_CMDLINE_CAPTION_H_

#include <string>
#include <string_view>

namespace vosperin {

class Texts;
struct RunSettings;

/// Captions and path parts hold at most this many bytes.
constexpr std::size_t kMaxPathPart = 255;

/// The bytes after the last separator, at most 255 of them.
std::string NamePart(std::string_view path, Texts& texts);

/// The extension with its dot ("" when there is none), at most 255 bytes.
std::string ExtensionPart(std::string_view path, Texts& texts);

/// When BoxTitle is empty, derives it from TextFileName by TitleSource:
/// the name without extension, the name with it, or the name as passed.
void DeriveTitle(RunSettings& settings, Texts& texts);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_CAPTION_H_
