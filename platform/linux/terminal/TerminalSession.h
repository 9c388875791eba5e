// One curses session on the controlling terminal, for as long as one box is
// open. It leaves the terminal as it found it on every way out: when the
// box closes, and when a signal that would end the program arrives while it
// is open (SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGALRM and the rest: the
// terminal is restored first, then the signal is raised again with its
// default action, so the program ends as any terminal program would).
// Ctrl+Z is left to ncurses, which restores the terminal before the program
// stops and redraws when it goes on.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALSESSION_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALSESSION_H_

#include <csignal>
#include <cstdio>
#include <vector>

struct screen;

namespace vosperin {

class TerminalSession {
 public:
  /// Starts curses on `tty_fd` (an open terminal; it stays open and owned
  /// by the caller). Check Started() before drawing.
  explicit TerminalSession(int tty_fd);
  /// Ends curses, restores the terminal and the signal actions, then
  /// raises a signal that arrived meanwhile.
  ~TerminalSession();

  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  /// False when curses could not start on the terminal.
  bool Started() const { return screen_ != nullptr; }

  /// True when the terminal's type is known and can place the cursor,
  /// which a box needs. Reads the terminal's description, writes nothing.
  static bool CanDrawOn(int tty_fd);

  /// True once one of those signals has arrived: the box must give up
  /// at once so that the signal can take its course.
  static bool Interrupted();

  /// True when the open session's terminal has gone away (hung up, closed,
  /// at the end of its input): no key can come any more.
  static bool TerminalLost();

 private:
  void CatchSignals();
  void RestoreSignals();

  struct CaughtSignal {
    int number;
    struct sigaction saved;  ///< The action before the session.
  };

  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  screen* screen_ = nullptr;
  std::vector<CaughtSignal> caught_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_TERMINALSESSION_H_
