/*
 * Learns whether the process can open `count` more descriptors by really opening that many on
 * /dev/null, then closing them.
 */
#include "platform/linux/box/SpareDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace vosperin {

bool DescriptorsToSpare(int count) {
  std::vector<int> opened;
  opened.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  while (static_cast<int>(opened.size()) < count) {
    const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) break;
    opened.push_back(descriptor);
  }
  // Reached after a failed open too, so a false answer leaks none.
  for (const int descriptor : opened) close(descriptor);
  return static_cast<int>(opened.size()) == count;
}

}  // namespace vosperin
