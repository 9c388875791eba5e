// The existence test for the text file and the reader that joins its lines.
// Lines end at CR, CR LF, Ctrl-Z or the end of the file; every line comes
// out ended by CR LF.
#ifndef VOSPERIN_TEXT_TEXTFILE_H_
#define VOSPERIN_TEXT_TEXTFILE_H_

#include <cstddef>
#include <string>

#include "platform/Platform.h"

namespace vosperin {

/// The reader's buffer, refilled from the file one block at a time.
constexpr std::size_t kReadBlockSize = 128;

/// True when a file search for `name` finds, as its first entry, something
/// that can be read as a file. A directory or a device is not present.
/// Never raises.
bool FileIsPresent(const std::string& name, FileSystem& files);

/// The file's text with every line ended by CR LF, and the character set
/// the file's reading settled. Nothing after the first Ctrl-Z (0x1A) is
/// read. Raises EInOutError when opening, reading or closing fails.
EncodedText ReadTextFile(const std::string& name, FileSystem& files);

}  // namespace vosperin

#endif  // VOSPERIN_TEXT_TEXTFILE_H_
