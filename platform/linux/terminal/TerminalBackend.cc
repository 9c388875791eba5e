// FIXME: the terminal box is not written yet.
#include "platform/linux/BoxBackend.h"

namespace vosperin {

std::unique_ptr<BoxBackend> MakeTerminalBackend() { return nullptr; }

}  // namespace vosperin
