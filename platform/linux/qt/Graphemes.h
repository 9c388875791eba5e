// Where a character begins as the reader of the desktop box sees it: a
// letter and the marks that combine with it are one, as Qt draws them.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_GRAPHEMES_H_
#define VOSPERIN_PLATFORM_LINUX_QT_GRAPHEMES_H_

#include <cstddef>
#include <string_view>

namespace vosperin {

/// `cut` (on a UTF-8 character's start, inside `text`'s bytes `low` to
/// `high`) moved back to where a character as the reader sees it begins:
/// never between a letter and a mark that combines with it. It looks at no
/// more than a few dozen bytes either side: a run of marks longer than that
/// is cut where it stands. A CharacterStart for TextPieces.
std::size_t GraphemeStart(std::string_view text, std::size_t cut,
                          std::size_t low, std::size_t high);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_GRAPHEMES_H_
