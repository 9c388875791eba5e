// The box in the terminal, for when there is no display: drawn with curses on
// the controlling terminal (/dev/tty), so that standard input and output may
// be redirected, as in "vosperin notes.txt > out".
#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/Catalog.h"
#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/BoxModel.h"
#include "platform/linux/box/ButtonTranslations.h"
#include "platform/linux/terminal/TerminalBox.h"
#include "platform/linux/terminal/TerminalSession.h"

namespace vosperin {
namespace {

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

  std::int32_t ShowMessageBox(std::string_view text, const std::string& caption,
                              std::uint32_t style,
                              std::uint32_t timeout_seconds) override {
    return Run({caption, text, MessageBoxModel(style, UserButtonCaptions()),
                timeout_seconds});
  }

  void ShowErrorForm(const std::string& message, const std::string& caption,
                     const std::string& button) override {
    Run({caption, message, ErrorFormModel(button)});
  }

  void ShowFailureBox(const std::string& text,
                      const std::string& caption) override {
    Run({caption, text, FailureBoxModel(UserButtonCaptions())});
  }

 private:
  std::int32_t Run(const TerminalBoxContent& content) {
    // Windows refuses a button set it does not know.
    if (!content.model.valid) return 0;
    TerminalSession session(tty_fd_);
    if (!session.Started()) return 0;
    return RunTerminalBox(content);
  }

  const int tty_fd_;
};

}  // namespace

std::unique_ptr<BoxBackend> MakeTerminalBackend() {
  // The controlling terminal, whatever standard input and output are.
  const int tty_fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_fd < 0) return nullptr;
  auto backend = std::make_unique<TerminalBackend>(tty_fd);
  if (!backend->CanDraw()) return nullptr;
  return backend;
}

}  // namespace vosperin
