#include "platform/linux/qt/DisplayCheck.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <optional>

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
    {"", "", "not-there", ""},   // No such socket.
    {"", "", "plain-file", ""},  // Not a socket.
};

TEST(DisplayCheckTest, StartsQtOnlyWhereADisplayOpens) {
  QTemporaryDir runtime;
  std::ofstream(runtime.filePath("plain-file").toStdString()) << "x";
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
}

}  // namespace
}  // namespace vosperin
