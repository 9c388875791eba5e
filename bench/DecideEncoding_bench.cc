// What showing a file in its own character set costs: deciding the
// character set of a text, and deciding and decoding it to the UTF-8 the
// boxes take, against decoding it as the locale's UTF-8 alone (what the box
// did before any decision). ASCII prose, Western prose in UTF-8 (é, ü, €),
// Japanese in UTF-8 and in Shift_JIS, each decided as a user of its
// language would have it (de_DE.UTF-8, ja_JP.UTF-8).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/linux/FileEncoding.h"
#include "platform/linux/Iconv.h"

namespace vosperin {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

enum Text { kAscii, kWesternUtf8, kJapaneseUtf8, kJapaneseShiftJis };

// Lines of prose ended by CR LF, as the reader joins them, `megabytes`
// long. Only the text last asked for is kept, so that no more than one
// 100 MB text is held at a time.
const std::string& TextOf(int text, std::int64_t megabytes) {
  static std::string made;
  static int made_text = -1;
  static std::int64_t made_megabytes = 0;
  if (made_text == text && made_megabytes == megabytes) return made;
  const char* line =
      text == kAscii ? "The quick brown fox jumps over the lazy dog; pack my "
                       "box with five dozen jugs.\r\n"
      : text == kWesternUtf8
          ? "Grüße aus München: «Très bien», 20 € für die Straße, "
            "señor.\r\n"
          : "これは日本語のテキストです。幅は二桁で数えます。\r\n";
  const std::size_t size = static_cast<std::size_t>(megabytes) * kMegabyte;
  made.clear();
  made.reserve(size + 128);
  while (made.size() < size) made += line;
  if (text == kJapaneseShiftJis)
    made = IconvConverter("CP932", "UTF-8")
               .Convert(made, [](std::string_view rest) {
                 return IconvConverter::Replacement{"?", rest.size()};
               });
  made_text = text;
  made_megabytes = megabytes;
  return made;
}

// The legacy code page of the language of the user who has the text.
CodePageId LanguageOf(int text) {
  return text == kJapaneseUtf8 || text == kJapaneseShiftJis ? kCodePageShiftJis
                                                            : kCodePageWestern;
}

void BM_DecodeAsLocale(benchmark::State& state) {
  const std::string& text =
      TextOf(static_cast<int>(state.range(0)), state.range(1));
  for (auto _ : state) {
    const std::string shown = CodePageToUtf8(text, kCodePageUtf8);
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

void BM_DecideAndDecode(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = TextOf(which, state.range(1));
  for (auto _ : state) {
    const std::string shown = CodePageToUtf8(
        text,
        DecideFileEncoding(text, kUndecided, kCodePageUtf8, LanguageOf(which)));
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

void BM_DecideOnly(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = TextOf(which, state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DecideFileEncoding(text, kUndecided, kCodePageUtf8, LanguageOf(which)));
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) *
                          state.iterations());
}

// Text 0 ASCII, 1 Western UTF-8, 2 Japanese UTF-8, 3 Japanese Shift_JIS;
// 10 MB (the box) and 100 MB.
void EachText(benchmark::internal::Benchmark* benchmark) {
  for (int text = kAscii; text <= kJapaneseShiftJis; ++text)
    for (int megabytes : {10, 100}) benchmark->Args({text, megabytes});
}
BENCHMARK(BM_DecodeAsLocale)->Apply(EachText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecideAndDecode)->Apply(EachText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecideOnly)->Apply(EachText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosperin

BENCHMARK_MAIN();
