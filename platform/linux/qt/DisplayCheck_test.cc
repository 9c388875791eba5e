#include "platform/linux/qt/DisplayCheck.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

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

// A Unix socket bound at `path` and listening; -1 when that fails. A path
// that begins with a NUL names a socket in the abstract namespace.
int ListeningSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(),
              std::min(path.size(), sizeof address.sun_path - 1));
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(fd, 4) != 0) {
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
    {"xcb", "", "", ""},         // Asked for X, none set.
    {"eglfs", "", "", ""},       // Not one we start.
    {"", ":32000", "", ""},      // No server there.
    {"", ":32001", "", ""},      // Accepts, never answers (or stopped).
    {"", "", "not-there", ""},   // No such socket.
    {"", "", "plain-file", ""},  // Not a socket.
    {"", "", "stale", ""},       // Left by a compositor that has gone.
    {"", "", "quiet", ""},       // Something that does not speak Wayland.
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
  // Where libxcb looks first for display 32001.
  const int mute_x =
      ListeningSocket(std::string(1, '\0') + "/tmp/.X11-unix/X32001");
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
