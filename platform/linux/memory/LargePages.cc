#include "platform/linux/memory/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vosperin {

void AdviseLargePages(void* start, std::size_t size) {
  // Below two large pages, a large page could hardly fit in the range.
  constexpr std::size_t kWorthIt = 4u << 20;
  if (size < kWorthIt) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = (begin + size) / page * page;
  if (last <= first) return;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace vosperin
