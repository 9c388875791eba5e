// What the terminal box's key loop needs of a screen: its size, a way to
// draw the box placed on it, the keys read from it, and the time. The
// curses screen (TerminalBox.cc) is the real one; the loop's tests give it
// a scripted one.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXSCREEN_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXSCREEN_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/terminal/BoxPlacement.h"
#include "platform/linux/terminal/KeyDecoding.h"

namespace vosperin {

/// What one wait for a key brings.
struct ScreenRead {
  enum class Kind {
    kKey,      ///< A key, in `key`.
    kNothing,  ///< No key within the wait.
    kLost,     ///< The terminal has gone away: no key can come any more.
  };
  Kind kind = Kind::kNothing;
  ReadKey key;
};

class BoxScreen {
 public:
  virtual ~BoxScreen() = default;

  /// The screen's size now.
  virtual ScreenSize Size() const = 0;

  /// Shows the box of `content` placed as `place`, button `focused` with
  /// the focus, and the seconds left before it closes by itself (0: no
  /// timeout).
  virtual void Draw(const BoxRequest& content, const Placement& place,
                    std::size_t focused, std::uint32_t seconds_left) = 0;

  /// The next Draw puts every cell on the screen again, whatever the
  /// screen was last sent (Ctrl+L).
  virtual void Repaint() = 0;

  /// Waits a tenth of a second at most for the next key.
  virtual ScreenRead Read() = 0;

  /// The key already waiting to be read, if any, without waiting for one:
  /// it came within the terminal's escape delay after the key before.
  virtual std::optional<ReadKey> ReadWaiting() = 0;

  /// True once a signal has asked the program to end: the box gives up at
  /// once, so that the signal can take its course.
  virtual bool Interrupted() const = 0;

  /// The time the box's timeout is counted by.
  virtual std::chrono::steady_clock::time_point Now() const = 0;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXSCREEN_H_
