// What joining the lines costs: ReadTextFile through the real Linux platform
// against a bare loop of 128-byte reads of the same file through the same
// platform calls, on a 10 MB and a 100 MB file (the second should take ten
// times the first). A third loop makes one system call per 128 bytes, as a
// reader without read-ahead would. The files are made once in a temporary
// folder, so every loop reads them from the page cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/box/BoxBackend.h"
#include "text/TextFile.h"

namespace vosperin {
namespace {

// The files made so far, by size in megabytes, and their folders.
std::map<std::size_t, std::string> made_files;
std::vector<std::string> made_folders;

// Text in lines of 10 to 109 bytes ended by CR LF, like prose.
std::string TextFileOf(std::size_t megabytes) {
  std::string& name = made_files[megabytes];
  if (!name.empty()) return name;
  char folder[] = "/tmp/vosperin-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  made_folders.push_back(folder);
  name = std::string(folder) + "/" + std::to_string(megabytes) + "mb.txt";
  std::ofstream out(name, std::ios::binary);
  const std::size_t size = megabytes * 1024 * 1024;
  std::string line;
  for (std::size_t written = 0, n = 0; written < size; ++n) {
    line.assign(10 + n * 37 % 100, static_cast<char>('a' + n % 26));
    line += "\r\n";
    line.resize(std::min(line.size(), size - written));
    out << line;
    written += line.size();
  }
  return name;
}

// Each repetition handles a text of range(0) megabytes.
void CountBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.range(0)) * 1024 *
                          1024 * state.iterations());
}

LinuxPlatform MakePlatform() {
  return LinuxPlatform({"vosperin"}, kCodePageUtf8,
                       MakeStandardErrorBackend(kCodePageUtf8));
}

void BM_ReadTextFile(benchmark::State& state) {
  const std::string name = TextFileOf(static_cast<std::size_t>(state.range(0)));
  LinuxPlatform platform = MakePlatform();
  for (auto _ : state) {
    const std::string text = ReadTextFile(name, platform).bytes;
    benchmark::DoNotOptimize(text.data());
  }
  CountBytes(state);
}

void BM_BareReadLoop(benchmark::State& state) {
  const std::string name = TextFileOf(static_cast<std::size_t>(state.range(0)));
  LinuxPlatform platform = MakePlatform();
  char buffer[kReadBlockSize];
  for (auto _ : state) {
    FileHandle handle = 0;
    if (platform.OpenTextFile(name, &handle) != kNoError) std::abort();
    std::size_t got = 0;
    do {
      if (platform.ReadBlock(handle, buffer, sizeof buffer, &got) != kNoError)
        std::abort();
      benchmark::DoNotOptimize(buffer);
    } while (got != 0);
    platform.CloseTextFile(handle);
  }
  CountBytes(state);
}

void BM_SystemReadLoop(benchmark::State& state) {
  const std::string name = TextFileOf(static_cast<std::size_t>(state.range(0)));
  char buffer[kReadBlockSize];
  for (auto _ : state) {
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    while (read(fd, buffer, sizeof buffer) > 0)
      benchmark::DoNotOptimize(buffer);
    close(fd);
  }
  CountBytes(state);
}

// What no reader that returns the whole text can avoid: writing the text's
// bytes into new memory, 128 at a time, with the room made as the reader
// makes it. Reading plus this is the least a reader can cost.
void BM_FillNewText(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
  LinuxPlatform platform = MakePlatform();
  char block[kReadBlockSize] = {};
  for (auto _ : state) {
    std::string text;
    text.reserve(size + 2);
    platform.WillFill(text.data(), text.capacity());
    for (std::size_t at = 0; at < size; at += sizeof block)
      text.append(block, std::min(sizeof block, size - at));
    benchmark::DoNotOptimize(text.data());
  }
  CountBytes(state);
}

BENCHMARK(BM_FillNewText)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SystemReadLoop)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadLoop)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTextFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosperin

int main(int argc, char** argv) {
  // Every text gets fresh memory, as in a run of the program: otherwise
  // malloc keeps a freed 10 MB text in its heap and hands the same pages,
  // already faulted in, to the next repetition.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [megabytes, name] : vosperin::made_files)
    std::remove(name.c_str());
  for (const std::string& folder : vosperin::made_folders)
    rmdir(folder.c_str());
  return 0;
}
