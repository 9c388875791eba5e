// What writing new memory costs on this machine at this moment, as a large
// text costs the program: MEGABYTES of fresh anonymous memory, asked for in
// large pages as the program asks for a large text's room, written once.
// Where the machine is a virtual one that gives memory freed by its guest
// back to its host, memory nobody has written for a few seconds costs many
// times what memory written a moment ago costs; the benchmark prints this
// beside the 100 MB box, which writes its text into such memory.
//
// Usage: vosperin_new_memory MEGABYTES
// Prints "<milliseconds>".
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

#include "Clock.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MEGABYTES\n", argv[0]);
    return 2;
  }
  const std::size_t size = std::strtoul(argv[1], nullptr, 10) << 20;
  const double started = Now();
  void* room = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  madvise(room, size, MADV_HUGEPAGE);
  auto* bytes = static_cast<volatile char*>(room);
  for (std::size_t i = 0; i < size; i += 4096) bytes[i] = 1;
  std::printf("%.1f\n", Now() - started);
  return 0;
}
