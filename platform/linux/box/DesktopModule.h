// The desktop box lives in a module of its own (libvosperin_qt.so) that the
// program loads only when a display may be there, so that the terminal and
// headless paths never load Qt and the program runs on a machine without it.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_DESKTOPMODULE_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_DESKTOPMODULE_H_

namespace vosperin {

class BoxBackend;

/// The module's file name.
constexpr char kDesktopModuleFile[] = "libvosperin_qt.so";

/// The one symbol the module exports: a function that returns a new desktop
/// backend (the caller owns it), or null when no display can be opened.
constexpr char kDesktopModuleEntry[] = "vosperin_make_desktop_backend";
using DesktopModuleEntry = BoxBackend* (*)(bool toolkit_messages);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_DESKTOPMODULE_H_
