// The entry of the desktop box module (see DesktopModule.h).
#include "platform/linux/box/DesktopModule.h"

#include "platform/linux/box/BoxBackend.h"

extern "C" __attribute__((visibility("default"))) vosperin::BoxBackend*
vosperin_make_desktop_backend(bool toolkit_messages) {
  if (!vosperin::DisplayIsAvailable()) return nullptr;
  return vosperin::MakeDesktopBackend(toolkit_messages).release();
}
