// Where the Linux layer shows its boxes: on the desktop, in the terminal, or
// on standard error. It is chosen once at start-up (ChooseBackend.h); the
// rest of the program does not ask again. The platform builds each box's
// request once (BoxRequest): every text decoded to UTF-8 (bytes the code page
// does not know become U+FFFD), the model read from the style and the user's
// button captions; a backend draws the request and answers.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/box/BoxRequest.h"

namespace vosperin {

class BoxBackend {
 public:
  virtual ~BoxBackend() = default;

  /// The program's label on the desktop (task bar, icon name).
  virtual void SetApplicationTitle(const std::string& title) = 0;

  /// The message box; returns the Windows button ID, 0 when the box cannot
  /// be shown, or kNobodyToAsk. With a timeout it closes by itself after
  /// that time and returns kIdTimedOut.
  virtual std::int32_t ShowMessageBox(const BoxRequest& box) = 0;

  /// A box whose style Windows refuses (its model not valid): no box is
  /// shown, and it answers 0. A face that keeps a record of every box
  /// (standard error) still writes its text.
  virtual std::int32_t RefuseMessageBox(const BoxRequest& /*box*/) { return 0; }

  /// The modal error dialog (ErrorFormModel): error icon, the message with
  /// "&" as accelerator mark, one button that is default and cancel. With a
  /// timeout it closes by itself after that time and returns kIdTimedOut.
  virtual std::int32_t ShowErrorForm(const BoxRequest& form) = 0;

  /// The failure report (FailureBoxModel): error icon, one OK button; it
  /// answers as the error dialog does.
  virtual std::int32_t ShowFailureBox(const BoxRequest& report) = 0;

  /// How the process ends when a box is lost while it is up (its display
  /// goes away, another program destroys its window) and the toolkit would
  /// end the process itself: `after_box` gives the status for the box's
  /// answer (0 for none), `after_failure` the status after the failure
  /// report.
  virtual void SetLostBoxStatuses(
      std::function<int(std::int32_t)> /*after_box*/, int /*after_failure*/) {}

  /// False for a face that writes the caption and text in the locale's
  /// character set from the request's sources (standard error): the
  /// platform then decodes nothing to UTF-8 for it.
  virtual bool DrawsUtf8() const { return true; }
};

/// The desktop box (Qt). The toolkit is given no user arguments, so none of
/// them can be taken for one of its own options. Null when the process
/// lacks the descriptors or threads Qt needs to start.
std::unique_ptr<BoxBackend> MakeDesktopBackend(bool toolkit_messages = false);

/// True when a desktop display can be opened (X11 or Wayland).
bool DisplayIsAvailable();

/// The box in the controlling terminal, or null when there is none.
std::unique_ptr<BoxBackend> MakeTerminalBackend();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_BOXBACKEND_H_
