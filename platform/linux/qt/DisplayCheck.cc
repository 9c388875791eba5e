#include "platform/linux/qt/DisplayCheck.h"

#include <poll.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <cerrno>
#include <cstdint>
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

// How long a Wayland compositor may take to answer; a socket that keeps
// quiet longer belongs to something else.
constexpr int kWaylandPatienceMs = 1500;

// Reads and handles what the compositor sends until `*answered` is set or
// it has been quiet for kWaylandPatienceMs; false on an error.
bool DispatchUntil(wl_display* display, const bool* answered) {
  while (!*answered) {
    while (wl_display_prepare_read(display) != 0)
      if (wl_display_dispatch_pending(display) < 0) return false;
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
      wl_display_cancel_read(display);
      return false;
    }
    pollfd input = {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&input, 1, kWaylandPatienceMs) <= 0) {
      wl_display_cancel_read(display);
      return false;
    }
    if (wl_display_read_events(display) < 0 ||
        wl_display_dispatch_pending(display) < 0)
      return false;
  }
  return true;
}

// Whether a Wayland compositor answers on WAYLAND_DISPLAY. A socket left
// behind by a compositor that has gone, or one that speaks something else,
// would make Qt abort.
bool WaylandCompositorAnswers() {
  // Without the variable libwayland would try "wayland-0"; Qt would not.
  if (Environment("WAYLAND_DISPLAY").empty()) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool answered = false;
  static const wl_callback_listener kListener = {
      [](void* data, wl_callback*, std::uint32_t) {
        *static_cast<bool*>(data) = true;
      }};
  wl_callback* callback = wl_display_sync(display);
  const bool done =
      callback != nullptr &&
      wl_callback_add_listener(callback, &kListener, &answered) == 0 &&
      DispatchUntil(display, &answered);
  if (callback != nullptr) wl_callback_destroy(callback);
  wl_display_disconnect(display);
  return done;
}

// Without its Wayland plugin Qt cannot use a Wayland display at all.
bool QtHasWayland() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files)
              .isEmpty();
}

bool WaylandOpens() { return QtHasWayland() && WaylandCompositorAnswers(); }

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
