#include "platform/linux/qt/DisplayCheck.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/linux/box/BoxBackend.h"

namespace vosperin {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// How long a display server may take to answer; a socket that keeps
// quiet longer belongs to something else, or to a server that is stopped.
constexpr int kDisplayPatienceMs = 1500;

// A socket to `address` connected within kDisplayPatienceMs, or -1.
int ConnectWithin(int family, const sockaddr* address, socklen_t length) {
  const int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, address, length) == 0) return fd;
  pollfd out = {fd, POLLOUT, 0};
  int error = 0;
  socklen_t size = sizeof error;
  if (errno == EINPROGRESS && poll(&out, 1, kDisplayPatienceMs) == 1 &&
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
    return fd;
  close(fd);
  return -1;
}

// A socket to the Unix socket at `path`; `abstract` names one in the
// abstract namespace, as the X server also listens.
int ConnectUnix(const std::string& path, bool abstract) {
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                             offset + path.size());
  return ConnectWithin(AF_UNIX, reinterpret_cast<sockaddr*>(&address), length);
}

// A socket to the X display in DISPLAY, found as libxcb finds it: the
// local socket (abstract, then in /tmp/.X11-unix), or TCP port 6000 + n on
// the host named. -1 when none connects.
int ConnectToXServer() {
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, nullptr) == 0) return -1;
  const std::string name = host;
  std::free(host);
  if (name.empty() || name == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    const int fd = ConnectUnix(path, true);
    return fd >= 0 ? fd : ConnectUnix(path, false);
  }
  addrinfo hints = {};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name.c_str(), std::to_string(6000 + display).c_str(), &hints,
                  &found) != 0)
    return -1;
  int fd = -1;
  for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next)
    fd = ConnectWithin(a->ai_family, a->ai_addr, a->ai_addrlen);
  freeaddrinfo(found);
  return fd;
}

// What a first connection to the X display found.
enum class XProbe { kAnswered, kMute, kNoConnection };

// Connects to the X display and waits at most kDisplayPatienceMs for its
// answer: a stopped server, or a socket that accepts and never answers,
// would keep libxcb waiting for ever. The server answers any connection
// setup, with or without the right credentials, so one with none is sent
// and only the time of the answer counts. A display that does not connect
// at all is left for libxcb to turn down. On an answer, `*held` is the
// connection, for the caller to close once its own is made: an X server
// with no other client resets when the last one leaves.
XProbe ProbeXServer(int* held) {
  const int fd = ConnectToXServer();
  if (fd < 0) return XProbe::kNoConnection;
  // Connection setup: little-endian, protocol 11.0, no authorization.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  pollfd in = {fd, POLLIN, 0};
  if (send(fd, setup, sizeof setup, MSG_NOSIGNAL) !=
          static_cast<ssize_t>(sizeof setup) ||
      poll(&in, 1, kDisplayPatienceMs) != 1) {
    close(fd);
    return XProbe::kMute;
  }
  *held = fd;
  return XProbe::kAnswered;
}

// The connection that found the X display open. It stays open until Qt
// has its own: an X server with no other client resets when its last
// client leaves, and would turn Qt away while it does.
xcb_connection_t* held_connection = nullptr;

bool XDisplayOpens() {
  if (Environment("DISPLAY").empty()) return false;
  int probe = -1;
  if (ProbeXServer(&probe) == XProbe::kMute) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (probe >= 0) close(probe);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return false;
  }
  ReleaseDisplayCheck();
  held_connection = connection;
  return true;
}

// Reads and handles what the compositor sends until `*answered` is set or
// it has been quiet for kDisplayPatienceMs; false on an error.
bool DispatchUntil(wl_display* display, const bool* answered) {
  while (!*answered) {
    while (wl_display_prepare_read(display) != 0)
      if (wl_display_dispatch_pending(display) < 0) return false;
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
      wl_display_cancel_read(display);
      return false;
    }
    pollfd input = {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&input, 1, kDisplayPatienceMs) <= 0) {
      wl_display_cancel_read(display);
      return false;
    }
    if (wl_display_read_events(display) < 0 ||
        wl_display_dispatch_pending(display) < 0)
      return false;
  }
  return true;
}

}  // namespace

// A socket left behind by a compositor that has gone, or one that speaks
// something else, would make Qt abort.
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

namespace {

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
