// FIXME: the Qt box is not written yet; without it no display is used.
#include "platform/linux/BoxBackend.h"

namespace vosperin {

bool DisplayIsAvailable() { return false; }

std::unique_ptr<BoxBackend> MakeDesktopBackend() { return nullptr; }

}  // namespace vosperin
