// Times a program from its start to the mapping of its first window on the X
// display, as a person sees the box appear: it watches the root window for
// MapNotify, starts the command, and stops the clock at the first top-level
// window of at least 20 by 20 pixels. Then it closes that window's client
// (XKillClient) and waits for the command to end.
//
// Usage: vosperin_map_watch SECONDS COMMAND [ARGUMENT...]
// Prints "<milliseconds> <width>x<height>"; exits 1 when no window came
// within SECONDS or the command ended first.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

// Waits for `pid` up to `seconds`, then kills it.
void Reap(pid_t pid, double seconds) {
  const double deadline = Now() + seconds * 1e3;
  while (Now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double started = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }

  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  const double deadline = started + seconds * 1e3;
  while (Now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, event.xmap.window, &attributes) ||
          attributes.width < 20 || attributes.height < 20)
        continue;
      const double mapped = Now();
      std::printf("%.1f %dx%d\n", mapped - started, attributes.width,
                  attributes.height);
      std::fflush(stdout);
      XKillClient(display, event.xmap.window);
      XSync(display, False);
      Reap(pid, 10);
      return 0;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "%s: %s ended without a window\n", argv[0], argv[2]);
      return 1;
    }
    poll(&connection, 1, 5);
  }
  std::fprintf(stderr, "%s: no window within %s s\n", argv[0], argv[1]);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return 1;
}
