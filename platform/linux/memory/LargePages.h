// Memory for a large text. Writing a fresh buffer costs one page fault for
// every 4 KB; where the kernel has transparent huge pages on request (the
// "madvise" setting, Debian's default), a large buffer asks for 2 MB pages
// and most of those faults go.
#ifndef VOSPERIN_PLATFORM_LINUX_MEMORY_LARGEPAGES_H_
#define VOSPERIN_PLATFORM_LINUX_MEMORY_LARGEPAGES_H_

#include <cstddef>

namespace vosperin {

/// Asks for large pages for the whole pages within `size` bytes at `start`,
/// when there are enough of them to matter. Only a request: nothing changes
/// where the kernel refuses it.
void AdviseLargePages(void* start, std::size_t size);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_MEMORY_LARGEPAGES_H_
