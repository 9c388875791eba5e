#include "platform/linux/ProgramFolder.h"

#include <unistd.h>

namespace vosperin {

std::string ProgramPath() {
  // Read once: the title, the catalogs and the desktop module all ask.
  static const std::string path = [] {
    std::string found(4096, '\0');
    const ssize_t length =
        readlink("/proc/self/exe", found.data(), found.size());
    // A path that fills the room may have been cut.
    if (length <= 0 || static_cast<std::size_t>(length) >= found.size())
      return std::string();
    found.resize(static_cast<std::size_t>(length));
    return found;
  }();
  return path;
}

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace vosperin
