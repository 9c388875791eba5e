// Times a program in a terminal from its start to its first screen, as
// vosperin_map_watch times a window: it starts the command on a terminal of
// its own (a pseudo-terminal of 80x24), reads what the command writes to
// it, and stops the clock once that output, without its escape sequences,
// holds TEXT (the box's buttons, drawn last). Then it ends the command.
// Nothing is drawn, so no terminal's own drawing is counted, as no window
// manager's is for a window.
//
// Usage: vosperin_pty_watch SECONDS TEXT COMMAND [ARGUMENT...]
// Prints "<milliseconds>"; exits 1 when TEXT did not come within SECONDS or
// the command ended first. The command runs with TERM=xterm-256color and no
// DISPLAY or WAYLAND_DISPLAY.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Clock.h"

namespace {

// What a terminal would show of the bytes written to it, in the order they
// came: escape sequences and the character-set shifts dropped. Fed a piece
// at a time, as the bytes arrive.
class ShownText {
 public:
  void Add(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) Take(bytes[i]);
  }
  const std::string& Text() const { return text_; }

 private:
  enum class State { kText, kEscape, kControlSequence, kCharacterSet };

  void Take(char byte) {
    switch (state_) {
      case State::kText:
        if (byte == '\33')
          state_ = State::kEscape;
        else if (byte != '\16' && byte != '\17')
          text_ += byte;
        return;
      case State::kEscape:
        state_ = byte == '['                  ? State::kControlSequence
                 : byte == '(' || byte == ')' ? State::kCharacterSet
                                              : State::kText;
        return;
      case State::kControlSequence:
        // Parameters and intermediates, up to a final byte from @ to ~.
        if (byte >= '@' && byte <= '~') state_ = State::kText;
        return;
      case State::kCharacterSet:
        state_ = State::kText;
        return;
    }
  }

  State state_ = State::kText;
  std::string text_;
};

void End(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SECONDS TEXT COMMAND [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  const char* const wanted = argv[2];
  winsize size = {};
  size.ws_row = 24;
  size.ws_col = 80;

  const double started = Now();
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (pid == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("TERM", "xterm-256color", 1);
    execvp(argv[3], argv + 3);
    std::perror(argv[3]);
    _exit(127);
  }

  ShownText shown;
  const double deadline = started + seconds * 1e3;
  while (Now() < deadline) {
    pollfd output = {terminal, POLLIN, 0};
    if (poll(&output, 1, 100) <= 0) continue;
    char bytes[65536];
    const ssize_t got = read(terminal, bytes, sizeof bytes);
    if (got <= 0) {
      // The command closed the terminal: it has ended.
      std::fprintf(stderr, "%s: %s ended before \"%s\"\n", argv[0], argv[3],
                   wanted);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    shown.Add(bytes, static_cast<std::size_t>(got));
    if (shown.Text().find(wanted) != std::string::npos) {
      std::printf("%.1f\n", Now() - started);
      std::fflush(stdout);
      End(pid);
      return 0;
    }
  }
  std::fprintf(stderr, "%s: no \"%s\" within %s s\n", argv[0], wanted, argv[1]);
  End(pid);
  return 1;
}
