#include "platform/linux/qt/DisplayCheck.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>
#include <string_view>

#include "platform/linux/BoxBackend.h"

namespace vosperin {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The connection that found the X display open. It stays open until Qt
// has its own: an X server with no other client resets when its last
// client leaves, and would turn Qt away while it does.
xcb_connection_t* held_connection = nullptr;

bool XDisplayOpens() {
  if (Environment("DISPLAY").empty()) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return false;
  }
  ReleaseDisplayCheck();
  held_connection = connection;
  return true;
}

bool WaylandSocketExists() {
  std::string name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) return false;
  if (name[0] != '/') {
    const std::string folder = Environment("XDG_RUNTIME_DIR");
    if (folder.empty()) return false;
    name = folder + "/" + name;
  }
  struct stat info;
  return stat(name.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Without its Wayland plugin Qt cannot use a Wayland display at all.
bool QtHasWayland() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files)
              .isEmpty();
}

bool WaylandOpens() { return WaylandSocketExists() && QtHasWayland(); }

// Whether the Qt platform `entry` (a QT_QPA_PLATFORM entry, options after
// ":") can show a box here. The platforms that draw into memory only
// (offscreen, often set for tests, minimal, minimalegl) start anywhere but
// show nothing: a box there would wait for a key nobody can press.
bool PlatformCanStart(std::string_view entry) {
  const std::string_view name = entry.substr(0, entry.find(':'));
  if (name == "xcb") return XDisplayOpens();
  if (name.substr(0, 7) == "wayland") return WaylandOpens();
  return false;
}

}  // namespace

std::string DesktopPlatformName() {
  const std::string chosen = Environment("QT_QPA_PLATFORM");
  if (!chosen.empty()) {
    // Qt tries the ";"-separated entries in order.
    std::string_view rest = chosen;
    while (!rest.empty()) {
      const std::size_t end = rest.find(';');
      const std::string_view entry = rest.substr(0, end);
      if (PlatformCanStart(entry)) return std::string(entry);
      rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    return "";
  }
  if (XDisplayOpens()) return "xcb";
  if (WaylandOpens()) return "wayland";
  return "";
}

const std::string& ChosenPlatformName() {
  static const std::string name = DesktopPlatformName();
  return name;
}

void ReleaseDisplayCheck() {
  if (held_connection == nullptr) return;
  xcb_disconnect(held_connection);
  held_connection = nullptr;
}

bool DisplayIsAvailable() { return !ChosenPlatformName().empty(); }

}  // namespace vosperin
