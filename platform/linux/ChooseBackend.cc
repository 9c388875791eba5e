#include "platform/linux/BoxBackend.h"

namespace vosperin {

std::unique_ptr<BoxBackend> ChooseBoxBackend() {
  if (DisplayIsAvailable()) return MakeDesktopBackend();
  if (std::unique_ptr<BoxBackend> terminal = MakeTerminalBackend())
    return terminal;
  return MakeHeadlessBackend();
}

}  // namespace vosperin
