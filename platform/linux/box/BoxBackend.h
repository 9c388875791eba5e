// Where the Linux layer shows its boxes: on the desktop, in the terminal, or
// nowhere. It is chosen once at start-up; the rest of the program does not
// ask again. Every text reaches a backend decoded to UTF-8 (bytes the code
// page does not know become U+FFFD) and cut at its first NUL.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace vosperin {

class BoxBackend {
 public:
  virtual ~BoxBackend() = default;

  /// The program's label on the desktop (task bar, icon name).
  virtual void SetApplicationTitle(const std::string& title) = 0;

  /// The message box for `style`; returns the Windows button ID, 0 when the
  /// box cannot be created (a style Windows refuses), or kNobodyToAsk. With
  /// `timeout_seconds` other than 0 it closes by itself after that time and
  /// returns kIdTimedOut.
  /// `text` is a view of the reader's text where that already is UTF-8:
  /// it lives until the call returns, and is not copied whole.
  virtual std::int32_t ShowMessageBox(std::string_view text,
                                      const std::string& caption,
                                      std::uint32_t style,
                                      std::uint32_t timeout_seconds) = 0;

  /// The modal error dialog: error icon, `message` with "&" as accelerator
  /// mark, one button that is default and cancel.
  virtual void ShowErrorForm(const std::string& message,
                             const std::string& caption,
                             const std::string& button) = 0;

  /// The failure report: error icon, one OK button.
  virtual void ShowFailureBox(const std::string& text,
                              const std::string& caption) = 0;

  /// How the process ends when a box is lost while it is up (its display
  /// goes away, another program destroys its window) and the toolkit would
  /// end the process itself: `after_box` gives the status for the box's
  /// answer (0 for none), `after_failure` the status after the failure
  /// report.
  virtual void SetLostBoxStatuses(
      std::function<int(std::int32_t)> /*after_box*/, int /*after_failure*/) {}

  /// False for the backend that has nowhere to show anything.
  virtual bool ShowsAnything() const { return true; }
};

/// Picks the backend once: a display that can be opened wins, then the
/// controlling terminal, then nothing.
std::unique_ptr<BoxBackend> ChooseBoxBackend();

/// No display and no terminal: nothing can be shown. (The platform writes
/// the texts to standard error.) A box with only OK counts as shown and
/// answered OK; one that asks a question answers kNobodyToAsk; one that
/// Windows refuses, 0.
std::unique_ptr<BoxBackend> MakeHeadlessBackend();

/// The desktop box (Qt). The toolkit is given no user arguments, so none of
/// them can be taken for one of its own options. Null when the process
/// lacks the descriptors or threads Qt needs to start.
std::unique_ptr<BoxBackend> MakeDesktopBackend();

/// True when a desktop display can be opened (X11 or Wayland).
bool DisplayIsAvailable();

/// The box in the controlling terminal, or null when there is none.
std::unique_ptr<BoxBackend> MakeTerminalBackend();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_
