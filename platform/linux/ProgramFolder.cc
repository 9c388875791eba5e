#include "platform/linux/ProgramFolder.h"

#include <unistd.h>

namespace vosperin {

std::string ProgramPath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // A path that fills the room may have been cut.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  return path;
}

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace vosperin
