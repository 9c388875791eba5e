/*
 * Decides from keys already read whether two make one; the caller must still handle `next` when
 * took_next is false.
 */
#include "platform/linux/terminal/KeyDecoding.h"

#include <cwctype>

namespace vosperin {

bool MayStartAltKey(ReadKey first) {
  return !first.function && first.code == kEscapeKey;
}

BoxKey DecodeKey(ReadKey first, std::optional<ReadKey> next) {
  if (MayStartAltKey(first) && next && !next->function &&
      std::iswprint(next->code))
    return {*next, true, true};
  return {first, false, false};
}

}  // namespace vosperin
