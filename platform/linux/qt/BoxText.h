// How the error dialog shows its message: "&" as an accelerator mark.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_

#include <cstddef>
#include <string>
#include <vector>

namespace vosperin {

/// What a label with "&" as accelerator mark shows of `text`, each "&" read
/// by ReadAmpersand; everything else shows as it stands. `underlined` gets
/// the byte offsets, in the result, of the characters that are underlined.
std::string WithAcceleratorMarks(const std::string& text,
                                 std::vector<std::size_t>* underlined);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_BOXTEXT_H_
