// Times a program from its start to the mapping of its first window on the X
// display, as a person sees the box appear: it watches the root window for
// MapNotify, starts the command, and stops the clock at the first top-level
// window of at least 20 by 20 pixels. Then it closes that window's client
// (XKillClient) and waits for the command to end.
//
// Usage: vosperin_map_watch [--idle] SECONDS COMMAND [ARGUMENT...]
// Prints "<milliseconds> <width>x<height>"; exits 1 when no window came
// within SECONDS or the command ended first. With --idle it leaves the
// window up until the command has used no CPU time for a second (or SECONDS
// have passed), and adds the milliseconds from the start to the last CPU
// time it used: when it became idle.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Clock.h"

namespace {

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

// CPU time `pid` has used (user and system), in clock ticks.
long CpuTicks(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) return -1;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  // The fields after the command's name, which ends at the last ")".
  const char* after = read ? std::strrchr(line, ')') : nullptr;
  if (after == nullptr) return -1;
  long user = 0, system = 0;
  if (std::sscanf(after + 2,
                  "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &user,
                  &system) != 2)
    return -1;
  return user + system;
}

// The time at which `pid` last used CPU time, once it has used none for a
// second; at `deadline` at the latest.
double IdleSince(pid_t pid, double deadline) {
  long ticks = CpuTicks(pid);
  double changed = Now();
  while (Now() < deadline && Now() - changed < 1000) {
    usleep(10000);
    const long now = CpuTicks(pid);
    if (now != ticks) {
      ticks = now;
      changed = Now();
    }
  }
  return changed;
}

}  // namespace

int main(int argc, char** argv) {
  const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
  if (idle) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s [--idle] SECONDS COMMAND [ARGUMENT...]\n",
                 argv[0]);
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
      std::printf("%.1f %dx%d", mapped - started, attributes.width,
                  attributes.height);
      if (idle) std::printf(" %.1f", IdleSince(pid, deadline) - started);
      std::printf("\n");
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
