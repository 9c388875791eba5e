#include "platform/encoding/TextEncoding.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/encoding/ControlSpelling.h"
#include "platform/encoding/Utf8.h"

namespace vosperin {
namespace {

// The text is checked in pieces of about this many bytes, so that each
// piece is read by every candidate while it is still in the cache.
constexpr std::size_t kPieceSize = 64 * 1024;

// A byte below 0x40 is never part of a multi-byte character in UTF-8, the
// double-byte code pages (their second bytes start at 0x40) or EUC-JP, so a
// piece may end after one.
constexpr unsigned char kFirstTrailByte = 0x40;

// Where the piece that starts at `from` ends: after the first byte below
// 0x40 at least kPieceSize bytes on, or at the end of the text.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
  for (std::size_t i = from + kPieceSize; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < kFirstTrailByte) return i + 1;
  return text.size();
}

bool IsValidUtf8(const unsigned char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size;) {
    i = AsciiRunEnd(bytes, i, size);
    if (i == size) break;
    const std::size_t length = Utf8SequenceLength(bytes + i, size - i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 'a' - 'A';
    if (y >= 'a' && y <= 'z') y -= 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

}  // namespace

CodePageId DecideEncoding(std::string_view text, CodePageId settled,
                          CodePageId user_code_page,
                          const CodePageCheck& check) {
  if (settled != kUndecided) return settled;
  // The candidates in the order they win; each is kept while every piece so
  // far is valid in it.
  const bool user_first = !check.IsSingleByte(user_code_page);
  std::vector<CodePageId> candidates = {kCodePageUtf8};
  for (CodePageId code_page :
       {user_first ? user_code_page : kUndecided, kCodePageShiftJis,
        kCodePageEucJp, user_code_page}) {
    bool listed = code_page == kUndecided;
    for (CodePageId listed_code_page : candidates)
      listed = listed || listed_code_page == code_page;
    if (!listed) candidates.push_back(code_page);
  }
  bool above_ascii = false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t from = 0; from < text.size() && !candidates.empty();) {
    const std::size_t end = PieceEnd(text, from);
    // Pure ASCII is valid in every candidate.
    if (AsciiRunEnd(bytes, from, end) != end) {
      above_ascii = true;
      const std::string_view piece = text.substr(from, end - from);
      std::vector<CodePageId> valid;
      for (CodePageId code_page : candidates) {
        const bool is_valid = code_page == kCodePageUtf8
                                  ? IsValidUtf8(bytes + from, end - from)
                                  : check.IsValidIn(code_page, piece);
        if (is_valid) valid.push_back(code_page);
      }
      candidates.swap(valid);
    }
    from = end;
  }
  // Pure ASCII, or valid in none: the user's code page, as always.
  if (!above_ascii || candidates.empty()) return user_code_page;
  return candidates.front();
}

CodePageId CodePageNamed(std::string_view name) {
  const struct {
    const char* name;
    CodePageId code_page;
  } names[] = {
      {"UTF-8", kCodePageUtf8},         {"UTF8", kCodePageUtf8},
      {"UTF-16LE", kCodePageUtf16Le},   {"UTF-16", kCodePageUtf16Le},
      {"UTF-16BE", kCodePageUtf16Be},   {"SHIFT_JIS", kCodePageShiftJis},
      {"SHIFT-JIS", kCodePageShiftJis}, {"SJIS", kCodePageShiftJis},
      {"CP932", kCodePageShiftJis},     {"WINDOWS-31J", kCodePageShiftJis},
      {"MS_KANJI", kCodePageShiftJis},  {"EUC-JP", kCodePageEucJp},
      {"EUCJP", kCodePageEucJp},
  };
  for (const auto& entry : names)
    if (SameName(name, entry.name)) return entry.code_page;
  return kUndecided;
}

CodePageId CodePageFromEnvironment() {
  const char* name = std::getenv(kEncodingVariable);
  if (name == nullptr || *name == '\0') return kUndecided;
  const CodePageId code_page = CodePageNamed(name);
  // The value is echoed with its controls spelled: a variable's bytes must
  // not drive the terminal either.
  if (code_page == kUndecided)
    std::fprintf(stderr,
                 "vosperin: %s=%s names no encoding known here (UTF-8, "
                 "UTF-16LE, UTF-16BE, Shift_JIS, EUC-JP); the file's "
                 "encoding is detected instead.\n",
                 kEncodingVariable, SpelledControls(name, true).c_str());
  return code_page;
}

}  // namespace vosperin
