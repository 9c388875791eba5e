// The box in the terminal, for when there is no display: drawn with curses on
// the controlling terminal (/dev/tty), so that standard input and output may
// be redirected, as in "vosperin notes.txt > out".
#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/BoxBackend.h"
#include "platform/linux/BoxStyle.h"
#include "platform/linux/terminal/ButtonLetters.h"
#include "platform/linux/terminal/TerminalBox.h"
#include "platform/linux/terminal/TerminalSession.h"

namespace vosperin {
namespace {

// The Windows style of the failure report: error icon, task-modal, OK.
constexpr std::uint32_t kFailureStyle = 0x2010;

class TerminalBackend : public BoxBackend {
 public:
  explicit TerminalBackend(int tty_fd) : tty_fd_(tty_fd) {}
  ~TerminalBackend() override { close(tty_fd_); }

  // A terminal has no task bar, and its window title belongs to the
  // user's shell: the title is not shown.
  void SetApplicationTitle(const std::string&) override {}

  std::int32_t ShowMessageBox(const std::string& text,
                              const std::string& caption,
                              std::uint32_t style) override {
    const BoxLayout layout = LayoutForStyle(style, UserButtonLanguage());
    if (!layout.valid) return 0;  // Windows refuses the style.
    TerminalBoxContent content;
    content.caption = caption;
    content.text = text;
    content.icon = layout.icon;
    content.buttons = layout.buttons;
    content.letters =
        ButtonLetters(LayoutForStyle(style, ButtonLanguage::kEnglish).buttons);
    content.default_index = layout.default_index;
    content.escape_result = layout.escape_result;
    return Run(content);
  }

  void ShowErrorForm(const std::string& message, const std::string& caption,
                     const std::string& button) override {
    TerminalBoxContent content;
    content.caption = caption;
    content.text = message;
    content.text_rule = AmpersandRule::kAccelerator;
    content.half_width_text = true;
    content.icon = BoxIcon::kError;
    content.buttons = {{kIdOk, button}};
    content.letters = ButtonLetters(content.buttons);
    // The one button is both default and cancel.
    content.escape_result = kIdOk;
    Run(content);
  }

  void ShowFailureBox(const std::string& text,
                      const std::string& caption) override {
    ShowMessageBox(text, caption, kFailureStyle);
  }

 private:
  std::int32_t Run(const TerminalBoxContent& content) {
    TerminalSession session(tty_fd_);
    if (!session.Started()) return 0;
    return RunTerminalBox(content);
  }

  int tty_fd_;
};

}  // namespace

std::unique_ptr<BoxBackend> MakeTerminalBackend() {
  // The controlling terminal, whatever standard input and output are.
  const int tty_fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_fd < 0) return nullptr;
  if (!isatty(tty_fd) || !TerminalSession::CanDrawOn(tty_fd)) {
    close(tty_fd);
    return nullptr;
  }
  return std::make_unique<TerminalBackend>(tty_fd);
}

}  // namespace vosperin
