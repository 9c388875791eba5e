#include "platform/linux/qt/DisplayCheck.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace vosperin {
namespace {

const char* const kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY",
                                  "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};

// Sets the display variables for one case and puts them back after.
class ScopedDisplayEnvironment {
 public:
  ScopedDisplayEnvironment() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value)
                             : std::nullopt);
      unsetenv(name);
    }
  }
  ~ScopedDisplayEnvironment() {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
  }
  void Set(const char* name, const std::string& value) {
    if (!value.empty()) setenv(name, value.c_str(), 1);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// A Unix socket bound at `path` and listening, with room for `queue`
// connections not yet accepted; -1 when that fails. A path that begins
// with a NUL names a socket in the abstract namespace.
int ListeningSocket(const std::string& path, int queue = 4) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(),
              std::min(path.size(), sizeof address.sun_path - 1));
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(fd, queue) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A Wayland compositor with nothing but the core protocol, answering on
// the socket at `path` from a thread of its own.
class Compositor {
 public:
  explicit Compositor(const std::string& path) : display_(wl_display_create()) {
    wl_display_add_socket_fd(display_, ListeningSocket(path));
    thread_ = std::thread([this] {
      wl_event_loop* loop = wl_display_get_event_loop(display_);
      while (!stop_) {
        wl_event_loop_dispatch(loop, 20);
        wl_display_flush_clients(display_);
      }
    });
  }
  ~Compositor() {
    stop_ = true;
    thread_.join();
    wl_display_destroy(display_);
  }

 private:
  wl_display* display_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A socket at `path` that never accepts, its queue of connections filled
// beforehand, as a stopped server's fills in time: connecting to it fails
// at once when the socket does not block, and waits for ever when it does.
class FullQueue {
 public:
  explicit FullQueue(const std::string& path)
      : listening_(ListeningSocket(path, 0)) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    for (;;) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        break;
      }
      queued_.push_back(fd);
    }
  }
  ~FullQueue() {
    for (const int fd : queued_) close(fd);
    close(listening_);
  }

 private:
  int listening_;
  std::vector<int> queued_;
};

// The greeting of an X server with one screen of 640x480 (no formats, no
// depths, no vendor): the 8-byte header, 32 bytes on the server, one
// 40-byte screen. Little-endian, as the connection setup asks.
const unsigned char kOneScreenGreeting[] = {
    1,    0,    11,   0,    0,    0,    18,   0,     // Success, 11.0, 18 units.
    0,    0,    0,    0,    0,    0,    0x20, 0,     // Release, id base.
    0xff, 0xff, 0x1f, 0,    0,    0,    0,    0,     // Id mask, motion.
    0,    0,    0xff, 0xff, 1,    0,    0,    0,     // Vendor 0, 1 screen.
    32,   32,   8,    255,  0,    0,    0,    0,     // Bitmaps, keycodes.
    0x5a, 0,    0,    0,    0x20, 0,    0,    0,     // Root, colormap.
    0xff, 0xff, 0xff, 0,    0,    0,    0,    0,     // White, black.
    0,    0,    0,    0,    0x80, 0x02, 0xe0, 0x01,  // Input masks, 640x480.
    0xa9, 0,    0x7f, 0,    1,    0,    1,    0,     // Millimetres, maps.
    0x21, 0,    0,    0,    0,    0,    24,   0};    // Visual, depth 24.

// An X server on the abstract socket at `path` that greets its first
// `greeted` connections with the first `size` bytes of kOneScreenGreeting
// (all, or a part after which it stalls), and the rest not at all, from a
// thread of its own.
class FakeXServer {
 public:
  FakeXServer(const std::string& path, std::size_t size,
              std::size_t greeted = SIZE_MAX)
      : listening_(ListeningSocket(path)) {
    thread_ = std::thread([this, size, greeted] {
      while (!stop_) {
        pollfd in = {listening_, POLLIN, 0};
        if (poll(&in, 1, 20) != 1) continue;
        const int fd = accept(listening_, nullptr, nullptr);
        if (fd < 0) continue;
        greeted_.push_back(fd);
        // The answer comes once the connection setup is in, whatever the
        // credentials in it.
        if (ReadSetup(fd) && greeted_.size() <= greeted)
          send(fd, kOneScreenGreeting, size, MSG_NOSIGNAL);
      }
    });
  }
  ~FakeXServer() {
    stop_ = true;
    thread_.join();
    for (const int fd : greeted_) close(fd);
    close(listening_);
  }

 private:
  // Reads a client's connection setup from `fd`: 12 bytes, then the names
  // and data of its credentials, each padded to 4 bytes.
  static bool ReadSetup(int fd) {
    const timeval patience = {1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    unsigned char setup[12];
    if (recv(fd, setup, sizeof setup, MSG_WAITALL) != sizeof setup)
      return false;
    const auto padded = [](int size) { return (size + 3) / 4 * 4; };
    const int names = setup[6] | setup[7] << 8, data = setup[8] | setup[9] << 8;
    std::vector<unsigned char> credentials(padded(names) + padded(data));
    return credentials.empty() ||
           recv(fd, credentials.data(), credentials.size(), MSG_WAITALL) ==
               static_cast<ssize_t>(credentials.size());
  }

  int listening_;
  std::vector<int> greeted_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct DisplayCase {
  const char* platform;  // QT_QPA_PLATFORM; "" leaves it unset.
  const char* display;   // DISPLAY.
  const char* wayland;   // WAYLAND_DISPLAY, in the runtime folder.
  const char* expected;
};

const DisplayCase kDisplayCases[] = {
    {"", "", "", ""},  // Nothing to open.
    // Platforms that show nothing count as no display.
    {"offscreen", "", "", ""},
    {"minimal:enable_fonts", "", "", ""},
    {"minimalegl", "", "", ""},
    {"wayland;offscreen", "", "", ""},
    {"xcb", "", "", ""},             // Asked for X, none set.
    {"eglfs", "", "", ""},           // Not one we start.
    {"", ":32000", "", ""},          // No server there.
    {"", ":32001", "", ""},          // Accepts, never answers (or stopped).
    {"", ":32011", "", "xcb"},       // Answers, with screen 0.
    {"xcb", ":32011.0", "", "xcb"},  // Screen 0 named.
    {"", ":32011.1", "", ""},        // Names a screen the server lacks.
    {"", ":32012", "", ""},          // Answers 8 bytes, then nothing.
    {"", ":32013", "", ""},          // Its queue of connections is full.
    {"", ":32014", "", ""},          // Answers the first client, not the next.
    {"", "", "not-there", ""},       // No such socket.
    {"", "", "plain-file", ""},      // Not a socket.
    {"", "", "stale", ""},           // Left by a compositor that has gone.
    {"", "", "quiet", ""},           // Something that does not speak Wayland.
    {"", "", "full", ""},            // Its queue of connections is full.
    {"", "", "live", "wayland"},
    {"offscreen;wayland", "", "live", "wayland"},
};

TEST(DisplayCheckTest, StartsQtOnlyWhereADisplayOpens) {
  QTemporaryDir runtime;
  const auto path = [&](const char* name) {
    return runtime.filePath(name).toStdString();
  };
  std::ofstream(path("plain-file")) << "x";
  close(ListeningSocket(path("stale")));
  const int quiet = ListeningSocket(path("quiet"));
  const FullQueue full_wayland(path("full"));
  // Where libxcb looks first for display n.
  const auto x_socket = [](int n) {
    return std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(n);
  };
  const int mute_x = ListeningSocket(x_socket(32001));
  const FakeXServer x_server(x_socket(32011), sizeof kOneScreenGreeting);
  const FakeXServer stalling_x(x_socket(32012), 8);
  const FullQueue full_x(x_socket(32013));
  const FakeXServer stopping_x(x_socket(32014), sizeof kOneScreenGreeting, 1);
  const Compositor compositor(path("live"));
  for (const DisplayCase& c : kDisplayCases) {
    SCOPED_TRACE(testing::Message()
                 << "QT_QPA_PLATFORM=" << c.platform << " DISPLAY=" << c.display
                 << " WAYLAND_DISPLAY=" << c.wayland);
    ScopedDisplayEnvironment environment;
    environment.Set("QT_QPA_PLATFORM", c.platform);
    environment.Set("DISPLAY", c.display);
    environment.Set("WAYLAND_DISPLAY", c.wayland);
    environment.Set("XDG_RUNTIME_DIR", runtime.path().toStdString());
    EXPECT_EQ(DesktopPlatformName(), c.expected);
  }
  close(quiet);
  close(mute_x);
}

}  // namespace
}  // namespace vosperin
