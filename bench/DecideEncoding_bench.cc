// What showing a file in its own character set costs: deciding the
// encoding of a 10 MB text and decoding it to the UTF-8 the boxes take,
// against decoding it as the locale's UTF-8 alone (what the box did before
// any decision). ASCII prose, Japanese in UTF-8, and Japanese in Shift_JIS.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/linux/FileEncoding.h"

namespace vosperin {
namespace {

constexpr std::size_t kTextSize = 10 * 1024 * 1024;

enum Text { kAscii, kJapaneseUtf8, kJapaneseShiftJis };

// Lines of prose ended by CR LF, as the reader joins them.
const std::string& TextOf(int text) {
  static std::string texts[3];
  std::string& made = texts[text];
  if (!made.empty()) return made;
  const std::string line =
      text == kAscii ? "The quick brown fox jumps over the lazy dog; pack my "
                       "box with five dozen jugs.\r\n"
                     : "これは日本語のテキストです。幅は二桁で数えます。\r\n";
  while (made.size() < kTextSize) made += line;
  if (text == kJapaneseShiftJis) made = Utf8ToLocale(made, CodePage::kShiftJis);
  return made;
}

void BM_DecodeAsLocale(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string shown = DecodeToUtf8(text, CodePage::kUtf8);
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

void BM_DecideAndDecode(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string shown = CodePageToUtf8(
        text, DecideFileEncoding(text, kUndecided, CodePage::kUtf8, 0));
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

void BM_DecideOnly(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DecideFileEncoding(text, kUndecided, CodePage::kUtf8, 0));
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

// 0 ASCII, 1 Japanese UTF-8, 2 Japanese Shift_JIS.
BENCHMARK(BM_DecodeAsLocale)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecideAndDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecideOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosperin

BENCHMARK_MAIN();
