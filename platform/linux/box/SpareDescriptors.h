// Whether the process may still open some file descriptors. A backend
// that would run short of them part way (Qt starting, curses reading the
// terminal's description) is not chosen: the box goes elsewhere instead
// of failing once it has begun.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_SPAREDESCRIPTORS_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_SPAREDESCRIPTORS_H_

namespace vosperin {

/// True when `count` more descriptors can be open at once. Opens them and
/// closes them again: afterwards the process holds what it held.
bool DescriptorsToSpare(int count);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_SPAREDESCRIPTORS_H_
