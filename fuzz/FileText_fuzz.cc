// Fuzzes what a platform's file reading hands the reader, and the decision
// that follows, on arbitrary file contents. The first input byte sets how
// short the file's reads come back and the reader's block size; the second
// picks the encoding the user names (none, UTF-8, UTF-16LE, UTF-16BE,
// Shift_JIS) and how far the file is read ahead (0 for not at all, up to
// 51 bytes at a time); the other bytes are the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "encoding/FileText.h"
#include "encoding/TextEncoding.h"
#include "encoding/Utf8.h"
#include "fuzz/FuzzCheck.h"

using namespace vosperin;
using namespace vosperin::fuzz;

namespace {

// Whether the first 512 bytes, taken as UTF-16 units, have the NUL bytes
// of Latin text on the `high` side: two units or more, half of them NUL
// there, none NUL on the other side, no NUL unit.
bool HasUtf16Nuls(std::string_view file, bool high_first) {
  const std::string_view start = file.substr(0, 512);
  std::size_t units = 0, nul_high = 0;
  for (std::size_t i = 0; i + 1 < start.size(); i += 2, ++units) {
    const bool first = start[i] == '\0', second = start[i + 1] == '\0';
    if (first && second) return false;
    if (high_first ? second : first) return false;
    nul_high += high_first ? first : second;
  }
  return units >= 2 && 2 * nul_high >= units;
}

// A UTF-32 file's text: each unit as UTF-8, U+FFFD for a unit that is no
// character and for a cut last one.
std::string ModelUtf32(std::string_view file, bool little_endian) {
  std::string text;
  for (std::size_t i = 0; i + 3 < file.size(); i += 4) {
    char32_t c = 0;
    for (int k = 0; k < 4; ++k) {
      const auto byte = static_cast<unsigned char>(file[i + k]);
      c |= static_cast<char32_t>(byte) << (little_endian ? 8 * k : 24 - 8 * k);
    }
    AppendUtf8(c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? 0xFFFD : c, text);
  }
  if (file.size() % 4 != 0) AppendUtf8(0xFFFD, text);
  return text;
}

// A UTF-16 file's text (`source` its order) with no mark: each unit as
// UTF-8, U+FFFD for a lone surrogate and for a cut last unit.
std::string ModelUtf16(std::string_view file, CodePageId source) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
    const auto a = static_cast<unsigned char>(file[i]);
    const auto b = static_cast<unsigned char>(file[i + 1]);
    units += static_cast<char16_t>(source == kCodePageUtf16Le ? a | b << 8
                                                              : a << 8 | b);
  }
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    char32_t c = unit;
    if (unit >= 0xDC00 && unit < 0xE000) {
      c = 0xFFFD;
    } else if (unit >= 0xD800 && unit < 0xDC00) {
      c = 0xFFFD;
      if (i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
          units[i + 1] < 0xE000)
        c = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    AppendUtf8(c, text);
  }
  if (file.size() % 2 != 0) AppendUtf8(0xFFFD, text);
  return text;
}

// The file's text the plain way: the mark dropped, UTF-16 and UTF-32
// decoded whole.
std::string ModelText(std::string_view file, CodePageId named) {
  CodePageId source = named;
  if (named == kUndecided || named == kCodePageUtf8) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") return std::string(file.substr(3));
  }
  if (named == kUndecided) {
    if (file.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4))
      return ModelUtf32(file.substr(4), true);
    if (file.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))
      return ModelUtf32(file.substr(4), false);
    if (file.substr(0, 2) == "\xFF\xFE")
      source = kCodePageUtf16Le;
    else if (file.substr(0, 2) == "\xFE\xFF")
      source = kCodePageUtf16Be;
    else if (HasUtf16Nuls(file, false))
      source = kCodePageUtf16Le;
    else if (HasUtf16Nuls(file, true))
      source = kCodePageUtf16Be;
  }
  if (source != kCodePageUtf16Le && source != kCodePageUtf16Be)
    return std::string(file);
  const std::string_view mark =
      source == kCodePageUtf16Le ? "\xFF\xFE" : "\xFE\xFF";
  // Without a mark the file is UTF-16 by its NUL bytes; with one, the mark
  // is left out.
  if (file.substr(0, 2) == mark) file.remove_prefix(2);
  return ModelUtf16(file, source);
}

// How many bytes of the file's first 512 are controls no byte text holds:
// a file with no mark and not the NUL bytes of Latin text may be UTF-16 by
// its whole reading, in either order, where it has two or more, or where
// it is neither ASCII nor UTF-8 (ByteText).
std::size_t StrayControls(std::string_view file) {
  const std::string_view start = file.substr(0, 512);
  return static_cast<std::size_t>(
      std::count_if(start.begin(), start.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' &&
               byte != '\f' && byte != 0x1A && byte != 0x1B;
      }));
}

// Whether the file's first 512 bytes are ASCII or UTF-8 (a character cut
// at the 512th byte counted as UTF-8 where the file goes on).
bool AsciiOrUtf8(std::string_view file) {
  const std::string_view start = file.substr(0, 512);
  const std::size_t invalid = InvalidUtf8At(start);
  if (invalid == start.size()) return true;
  if (file.size() <= 512 || start.size() - invalid > kMaxUtf8Continuation)
    return false;
  const auto lead = static_cast<unsigned char>(start[invalid]);
  if (Utf8LeadLength(lead) <= start.size() - invalid) return false;
  return std::all_of(start.begin() + invalid + 1, start.end(), [](char c) {
    return IsUtf8Continuation(static_cast<unsigned char>(c));
  });
}

// Every code page takes a byte below 0x80 and nothing else.
class AsciiOnlyCheck : public CodePageCheck {
 public:
  bool IsValidIn(CodePageId, std::string_view bytes) const override {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  const CodePageId kNamed[] = {kUndecided, kCodePageUtf8, kCodePageUtf16Le,
                               kCodePageUtf16Be, kCodePageShiftJis};
  const CodePageId named = kNamed[data[1] % 5];
  const std::size_t read_ahead = data[1] / 5;
  const std::size_t block = 1 + data[0] % 160;
  const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::size_t at = 0, reads = 0;
  FileText text_file(
      [&](char* buffer, std::size_t wanted, std::size_t* got) {
        const std::size_t cap = 1 + (data[0] * ++reads) % wanted;
        *got = std::min({wanted, cap, file.size() - at});
        std::memcpy(buffer, file.data() + at, *got);
        at += *got;
        return kNoError;
      },
      named, read_ahead);
  std::string text;
  char buffer[160];
  for (std::size_t got = 0;; text.append(buffer, got)) {
    FUZZ_CHECK(text_file.Read(buffer, block, &got) == kNoError,
               "reading succeeds", Printable(file));
    FUZZ_CHECK(got <= block, "a read fills no more than asked",
               Printable(file));
    if (got == 0) break;
  }
  const std::string expected = ModelText(file, named);
  // A file the plain way takes as bytes may be UTF-16 by its whole reading.
  const bool as_utf16 = named == kUndecided && expected == file &&
                        (StrayControls(file) >= 2 || !AsciiOrUtf8(file)) &&
                        (text == ModelUtf16(file, kCodePageUtf16Le) ||
                         text == ModelUtf16(file, kCodePageUtf16Be));
  FUZZ_CHECK(
      text == expected || as_utf16, "the text is the file's, mark left out",
      "file: " + Printable(file) + "\nnamed: " + std::to_string(named) +
          "\nread ahead: " + std::to_string(read_ahead) +
          "\ntext: " + Printable(text) + "\nexpected: " + Printable(expected));

  const CodePageId decided = DecideEncoding(text, text_file.SettledCodePage(),
                                            1252, 1252, AsciiOnlyCheck());
  FUZZ_CHECK(decided == 1252 || FindCharacterSet(decided) != nullptr ||
                 decided == named,
             "the decision is a set of the registry or the named code page",
             Printable(file) + " decided " + std::to_string(decided));
  return 0;
}
