// The clock the watchers time a program's start by: milliseconds on the
// monotonic clock.
#ifndef VOSPERIN_BENCH_CLOCK_H_
#define VOSPERIN_BENCH_CLOCK_H_

#include <ctime>

inline double Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

#endif  // VOSPERIN_BENCH_CLOCK_H_
