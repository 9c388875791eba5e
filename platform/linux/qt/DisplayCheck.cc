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
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/linux/box/BoxBackend.h"

namespace vosperin {
namespace {

std::string VariableValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The time a display server has to take a connection and answer it, all
// steps together: a socket that keeps quiet longer belongs to something
// else, to a server that is stopped, or to one whose queue of connections
// is full. Each display is given one deadline for the whole check.
class Deadline {
 public:
  Deadline()
      : end_(std::chrono::steady_clock::now() +
             std::chrono::milliseconds(1500)) {}

  /// Milliseconds left; 0 once the deadline has passed.
  int LeftMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    return static_cast<int>(
        std::max<std::chrono::milliseconds::rep>(left.count(), 0));
  }

 private:
  std::chrono::steady_clock::time_point end_;
};

// A socket to `address` connected before `deadline`, or -1 with errno set:
// ETIMEDOUT when the server did not take the connection in time, where a
// blocking connect would wait as long as the server does.
int ConnectWithin(int family, const sockaddr* address, socklen_t length,
                  const Deadline& deadline) {
  const int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int result = connect(fd, address, length);
  // A Unix socket whose queue is full turns the connection away at once;
  // it is asked again until the deadline, as the server may yet catch up.
  while (result != 0 && errno == EAGAIN && deadline.LeftMs() > 0) {
    poll(nullptr, 0, std::min(deadline.LeftMs(), 10));
    result = connect(fd, address, length);
  }
  if (result == 0) return fd;
  int error = errno;
  if (error == EINPROGRESS) {  // TCP: the handshake goes on by itself.
    pollfd out = {fd, POLLOUT, 0};
    socklen_t size = sizeof error;
    if (poll(&out, 1, deadline.LeftMs()) != 1)
      error = ETIMEDOUT;
    else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
      error = errno;
    if (error == 0) return fd;
  } else if (error == EAGAIN) {
    error = ETIMEDOUT;
  }
  close(fd);
  errno = error;
  return -1;
}

// A socket to the Unix socket at `path`; `abstract` names one in the
// abstract namespace, as the X server also listens.
int ConnectUnix(const std::string& path, bool abstract,
                const Deadline& deadline) {
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                             offset + path.size());
  return ConnectWithin(AF_UNIX, reinterpret_cast<sockaddr*>(&address), length,
                       deadline);
}

// A socket to TCP `port` on `host`: the first of its addresses that takes
// the connection, tried in turn while each turns it down at once.
int ConnectTcp(const std::string& host, int port, const Deadline& deadline) {
  addrinfo hints = {};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) !=
      0) {
    errno = EHOSTUNREACH;
    return -1;
  }
  int fd = -1;
  errno = EHOSTUNREACH;
  for (addrinfo* a = found; a != nullptr && fd < 0 && errno != ETIMEDOUT;
       a = a->ai_next)
    fd = ConnectWithin(a->ai_family, a->ai_addr, a->ai_addrlen, deadline);
  const int error = errno;
  freeaddrinfo(found);
  errno = error;
  return fd;
}

// A socket to the X display in DISPLAY, found as libxcb finds it: the
// local socket (abstract, then in /tmp/.X11-unix, then TCP on this
// machine), or TCP port 6000 + n on the host named. -1 with errno set
// when none connects; ETIMEDOUT where libxcb would wait for ever.
int ConnectToXServer(const Deadline& deadline) {
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, nullptr) == 0) {
    errno = EINVAL;
    return -1;
  }
  const std::string name = host;
  std::free(host);
  if (name.empty() || name == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    // libxcb goes on past the abstract socket only when there is none.
    int fd = ConnectUnix(path, true, deadline);
    if (fd >= 0 || (errno != ENOENT && errno != ECONNREFUSED)) return fd;
    fd = ConnectUnix(path, false, deadline);
    if (fd >= 0 || !name.empty()) return fd;
  }
  return ConnectTcp(name.empty() ? "localhost" : name, 6000 + display,
                    deadline);
}

// Reads `size` bytes from `fd` into `data` before `deadline`. Inlined
// where its buffer is, so that a fortified build knows the buffer's size
// and checks each read into it.
[[gnu::always_inline]] inline bool ReadWithin(int fd, void* data,
                                              std::size_t size,
                                              const Deadline& deadline) {
  auto* at = static_cast<unsigned char*>(data);
  while (size > 0) {
    const ssize_t got = recv(fd, at, size, 0);
    if (got > 0) {
      at += got;
      size -= static_cast<std::size_t>(got);
      continue;
    }
    pollfd in = {fd, POLLIN, 0};
    if (got == 0 || (errno != EAGAIN && errno != EINTR) ||
        poll(&in, 1, deadline.LeftMs()) != 1)
      return false;
  }
  return true;
}

// Whether the X server's whole answer to a connection setup (its
// greeting) comes on `fd` before `deadline`, and is one: 8 bytes that say
// failed (0), success (1) or authenticate (2), the first two for protocol
// 11, and the length of the rest in 4-byte units, little-endian as asked.
bool GreetingComes(int fd, const Deadline& deadline) {
  unsigned char header[8];
  if (!ReadWithin(fd, header, sizeof header, deadline)) return false;
  const int status = header[0];
  const int major = header[2] | header[3] << 8;
  if (status > 2 || (status != 2 && major != 11)) return false;
  std::size_t rest = 4 * static_cast<std::size_t>(header[6] | header[7] << 8);
  unsigned char piece[4096];
  while (rest > 0) {
    const std::size_t size = std::min(rest, sizeof piece);
    if (!ReadWithin(fd, piece, size, deadline)) return false;
    rest -= size;
  }
  return true;
}

// What a first connection to the X display found.
enum class XProbe { kAnswered, kMute, kNoConnection };

// Connects to the X display and waits until `deadline` for its whole
// answer: a stopped server, one whose queue is full, or a socket that
// accepts and never answers, or answers in part, would keep libxcb waiting
// for ever. The server answers any connection setup, with or without the
// right credentials, so one with none is sent and only the answer's
// coming counts. A display with nothing listening is left for libxcb to
// turn down. On an answer, `*held` is the connection, for the caller to
// close once its own is made: an X server with no other client resets
// when the last one leaves.
XProbe ProbeXServer(const Deadline& deadline, int* held) {
  const int fd = ConnectToXServer(deadline);
  if (fd < 0) return errno == ETIMEDOUT ? XProbe::kMute : XProbe::kNoConnection;
  // Connection setup: little-endian, protocol 11.0, no authorization.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (send(fd, setup, sizeof setup, MSG_NOSIGNAL) !=
          static_cast<ssize_t>(sizeof setup) ||
      !GreetingComes(fd, deadline)) {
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

// libxcb's own connection, which reads the credentials Qt will use, made
// on a thread of its own so that the deadline bounds it too: a server can
// answer the probe and then stop before the next client. Past the deadline
// the thread is left to its wait, and there is no connection; nor is there
// where no thread can be started, as Qt could start none either.
xcb_connection_t* XcbConnectWithin(const Deadline& deadline, int* screen) {
  struct Attempt {
    std::mutex lock;
    std::condition_variable done;
    bool connected = false;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
  };
  const auto attempt = std::make_shared<Attempt>();
  try {
    std::thread([attempt] {
      int screen = 0;
      xcb_connection_t* connection = xcb_connect(nullptr, &screen);
      const std::lock_guard<std::mutex> hold(attempt->lock);
      attempt->connection = connection;
      attempt->screen = screen;
      attempt->connected = true;
      attempt->done.notify_one();
    }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  std::unique_lock<std::mutex> hold(attempt->lock);
  if (!attempt->done.wait_for(hold,
                              std::chrono::milliseconds(deadline.LeftMs()),
                              [&] { return attempt->connected; }))
    return nullptr;
  *screen = attempt->screen;
  return attempt->connection;
}

// The probe and libxcb's connection after it, under one deadline.
bool XDisplayOpens() {
  if (VariableValue("DISPLAY").empty()) return false;
  const Deadline deadline;
  int probe = -1;
  if (ProbeXServer(deadline, &probe) == XProbe::kMute) return false;
  int screen = 0;
  xcb_connection_t* connection = XcbConnectWithin(deadline, &screen);
  if (probe >= 0) close(probe);
  if (connection == nullptr) return false;
  // Qt aborts on a display whose screen the server does not have.
  if (xcb_connection_has_error(connection) != 0 ||
      screen >= xcb_setup_roots_length(xcb_get_setup(connection))) {
    xcb_disconnect(connection);
    return false;
  }
  ReleaseDisplayCheck();
  held_connection = connection;
  return true;
}

// Reads and handles what the compositor sends until `*answered` is set or
// `deadline` passes; false on an error.
bool DispatchUntil(wl_display* display, const bool* answered,
                   const Deadline& deadline) {
  while (!*answered) {
    while (wl_display_prepare_read(display) != 0)
      if (wl_display_dispatch_pending(display) < 0) return false;
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
      wl_display_cancel_read(display);
      return false;
    }
    pollfd input = {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&input, 1, deadline.LeftMs()) <= 0) {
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
  const std::string name = VariableValue("WAYLAND_DISPLAY");
  if (name.empty()) return false;
  // Where libwayland looks: a relative name is in the runtime folder.
  const std::string runtime = VariableValue("XDG_RUNTIME_DIR");
  if (name[0] != '/' && runtime.empty()) return false;
  const Deadline deadline;
  // libwayland's own connect would wait for a compositor whose queue of
  // connections is full (one that is stopped fills it in time).
  const int fd = ConnectUnix(name[0] == '/' ? name : runtime + "/" + name,
                             false, deadline);
  if (fd < 0) return false;
  wl_display* display = wl_display_connect_to_fd(fd);  // Closes it on failure.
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
      DispatchUntil(display, &answered, deadline);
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
  const std::string chosen = VariableValue("QT_QPA_PLATFORM");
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
