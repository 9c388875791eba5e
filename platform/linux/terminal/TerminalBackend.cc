// The box in the terminal, for when there is no display: drawn with curses on
// the controlling terminal (/dev/tty), so that standard input and output may
// be redirected, as in "vosperin notes.txt > out".
#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/SpareDescriptors.h"
#include "platform/linux/terminal/TerminalBox.h"
#include "platform/linux/terminal/TerminalSession.h"

namespace vosperin {
namespace {

// Descriptors a box holds at once beside the terminal's own: the session's
// two copies of it (curses' input and output) and one more for a while,
// the terminal's description as curses starts or a character-set converter
// loaded as the text is drawn. Short of them curses would fail part way,
// and the box could only say that it could not be shown; with no terminal
// box the text goes to standard error.
constexpr int kSessionDescriptors = 3;

class TerminalBackend : public BoxBackend {
 public:
  /// Takes `tty_fd` over: the backend is its one owner and closes it.
  explicit TerminalBackend(int tty_fd) : tty_fd_(tty_fd) {}
  ~TerminalBackend() override { close(tty_fd_); }
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  /// True when the descriptor is a terminal a box can be drawn on.
  bool CanDraw() const {
    return isatty(tty_fd_) && TerminalSession::CanDrawOn(tty_fd_);
  }

  // A terminal has no task bar, and its window title belongs to the
  // user's shell: the title is not shown.
  void SetApplicationTitle(const std::string&) override {}

  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    return Run(box);
  }
  std::int32_t ShowErrorForm(const BoxRequest& form) override {
    return Run(form);
  }
  std::int32_t ShowFailureBox(const BoxRequest& report) override {
    return Run(report);
  }

 private:
  std::int32_t Run(const BoxRequest& request) {
    TerminalSession session(tty_fd_);
    if (!session.Started()) return 0;
    return RunTerminalBox(request);
  }

  const int tty_fd_;
};

}  // namespace

std::unique_ptr<BoxBackend> MakeTerminalBackend() {
  // The controlling terminal, whatever standard input and output are.
  const int tty_fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_fd < 0) return nullptr;
  auto backend = std::make_unique<TerminalBackend>(tty_fd);
  if (!DescriptorsToSpare(kSessionDescriptors) || !backend->CanDraw())
    return nullptr;
  return backend;
}

}  // namespace vosperin
