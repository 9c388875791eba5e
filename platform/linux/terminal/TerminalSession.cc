#include "platform/linux/terminal/TerminalSession.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

namespace vosperin {
namespace {

// The signal that asked the program to end while a box was open, or 0.
volatile std::sig_atomic_t g_pending_signal = 0;

// The session's terminal from before curses starts on it, or -1.
volatile std::sig_atomic_t g_terminal_fd = -1;

void OnSignal(int signal_number) {
  // Outside the terminal's foreground process group (started under
  // "timeout", or sent to the background) the program has changed nothing
  // on the terminal (curses gives it back before a stop), and may change
  // nothing: curses would be stopped by SIGTTOU as it tries, and the signal
  // that came to end the program would wait for a "fg" that may never come.
  // So it ends here, by the signal, as it would have without a box.
  const int terminal = g_terminal_fd;
  if (terminal >= 0 && tcgetpgrp(terminal) != getpgrp()) {
    struct sigaction ending = {};
    ending.sa_handler = SIG_DFL;
    sigemptyset(&ending.sa_mask);
    sigaction(signal_number, &ending, nullptr);
    // Delivered, with its default action, as this handler returns.
    raise(signal_number);
    return;
  }
  g_pending_signal = signal_number;
}

// The input descriptor of the open session, or -1. Curses has one current
// screen, so there is one session at a time.
int g_input_fd = -1;

// The signals whose default action ends the program and that come from
// outside it. The faults its own code would raise (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGTRAP, SIGSYS, SIGABRT) are left alone: a handler that returns
// from one runs the faulting instruction again.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {
      SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM,
      SIGPIPE, SIGPROF, SIGIO,  SIGPWR,  SIGVTALRM, SIGXCPU, SIGXFSZ,
  };
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number)
    signals.push_back(number);
  return signals;
}

// How long ncurses waits after an Escape byte for the rest of a key's
// sequence; its default of a second would make Escape feel dead.
constexpr int kEscapeDelayMs = 25;

}  // namespace

TerminalSession::TerminalSession(int tty_fd) {
  // Our own handlers go in first: ncurses then leaves these signals alone
  // instead of installing its handler, which would exit with status 1.
  CatchSignals();
  const int in_fd = dup(tty_fd);
  const int out_fd = dup(tty_fd);
  if (in_fd >= 0) in_ = fdopen(in_fd, "r");
  if (out_fd >= 0) out_ = fdopen(out_fd, "w");
  if (in_ == nullptr || out_ == nullptr) {
    if (in_ == nullptr && in_fd >= 0) close(in_fd);
    if (out_ == nullptr && out_fd >= 0) close(out_fd);
    return;
  }
  g_terminal_fd = in_fd;
  screen_ = newterm(nullptr, out_, in_);
  if (screen_ == nullptr) {
    g_terminal_fd = -1;
    return;
  }
  g_input_fd = in_fd;
  set_term(screen_);
  // cbreak, not raw: Ctrl+C still reaches the program as SIGINT.
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  // Wake up now and then to see whether a signal has arrived.
  timeout(100);
}

TerminalSession::~TerminalSession() {
  const int tty_fd = g_input_fd;
  g_input_fd = -1;
  g_terminal_fd = -1;
  if (screen_ != nullptr) {
    // A process outside the terminal's foreground group (started under
    // "timeout", or moved to the background) may not set the terminal's
    // modes: it would be stopped until brought back, which a signal that
    // came to end it must not wait for. The terminal then belongs to
    // another program, so it is left alone; the foreground one restores it.
    // SIGTTOU and SIGTTIN are held meanwhile, so nothing here can stop the
    // program.
    sigset_t held, saved;
    sigemptyset(&held);
    sigaddset(&held, SIGTTOU);
    sigaddset(&held, SIGTTIN);
    sigprocmask(SIG_BLOCK, &held, &saved);
    if (tcgetpgrp(tty_fd) == getpgrp()) endwin();
    delscreen(screen_);
    sigprocmask(SIG_SETMASK, &saved, nullptr);
  }
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
  RestoreSignals();
  const int pending = g_pending_signal;
  if (pending != 0) {
    std::signal(pending, SIG_DFL);
    std::raise(pending);
  }
}

bool TerminalSession::CanDrawOn(int tty_fd) {
  int error = 0;
  if (setupterm(nullptr, tty_fd, &error) != OK) return false;
  const char* addressing = tigetstr(const_cast<char*>("cup"));
  const bool can_address =
      addressing != nullptr && addressing != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  return can_address;
}

bool TerminalSession::Interrupted() { return g_pending_signal != 0; }

bool TerminalSession::TerminalLost() {
  if (g_input_fd < 0) return false;
  pollfd input = {g_input_fd, POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return false;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  if ((input.revents & POLLIN) == 0) return false;
  // Readable with nothing to read: the end of the input, where every read
  // returns at once.
  int waiting = 0;
  return ioctl(g_input_fd, FIONREAD, &waiting) != 0 || waiting == 0;
}

void TerminalSession::CatchSignals() {
  g_pending_signal = 0;
  for (int number : EndingSignals()) {
    CaughtSignal entry = {number, {}};
    if (sigaction(number, nullptr, &entry.saved) != 0) continue;
    // A signal the program was started with ignored stays ignored
    // (nohup, a job started in the background by a script).
    if (entry.saved.sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    if (sigaction(number, &action, nullptr) == 0) caught_.push_back(entry);
  }
}

void TerminalSession::RestoreSignals() {
  for (const CaughtSignal& entry : caught_)
    sigaction(entry.number, &entry.saved, nullptr);
  caught_.clear();
}

}  // namespace vosperin
