// The entry of the desktop box module (see DesktopModule.h).
#include "platform/linux/DesktopModule.h"

#include "platform/linux/BoxBackend.h"

extern "C" __attribute__((visibility("default"))) vosperin::BoxBackend*
vosperin_make_desktop_backend() {
  if (!vosperin::DisplayIsAvailable()) return nullptr;
  return vosperin::MakeDesktopBackend().release();
}
