#include "encoding/FileText.h"

#include <algorithm>
#include <cstring>

#include "encoding/CharacterSets.h"
#include "encoding/CommonCharacters.h"
#include "encoding/TextLikelihood.h"
#include "encoding/Utf16.h"
#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// A byte-order mark and what it says.
struct ByteOrderMark {
  std::string_view bytes;
  CodePageId code_page;
};
// UTF-32LE's mark before UTF-16LE's, which begins it.
constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", kCodePageUtf8},
    {std::string_view("\xFF\xFE\0\0", 4), kCodePageUtf32Le},
    {std::string_view("\0\0\xFE\xFF", 4), kCodePageUtf32Be},
    {"\xFF\xFE", kCodePageUtf16Le},
    {"\xFE\xFF", kCodePageUtf16Be},
};

// How many of a file's first bytes show whether it is UTF-16 without a mark.
constexpr std::size_t kUtf16Sample = 512;

// UTF-16LE or UTF-16BE when the file's start has the pattern of NUL bytes
// that UTF-16 gives text of Latin letters: at least two units, at least
// half of them with a NUL high byte, no unit with a NUL low byte and no NUL
// unit (binary data has those); else kUndecided.
CodePageId Utf16ByItsNuls(std::string_view start) {
  const std::size_t units = std::min(start.size(), kUtf16Sample) / 2;
  std::size_t nul_odd = 0, nul_even = 0;
  for (std::size_t i = 0; i < units; ++i) {
    const bool even = start[2 * i] == '\0', odd = start[2 * i + 1] == '\0';
    if (even && odd) return kUndecided;
    nul_even += even;
    nul_odd += odd;
  }
  if (units < 2) return kUndecided;
  if (nul_even == 0 && 2 * nul_odd >= units) return kCodePageUtf16Le;
  if (nul_odd == 0 && 2 * nul_even >= units) return kCodePageUtf16Be;
  return kUndecided;
}

// The script a character of text belongs to, for telling a UTF-16 reading
// that is text from one that is not: a text is written in one or two
// scripts besides Latin (Japanese: kana and kanji as one), and its other
// characters are ASCII, punctuation and the common symbols.
enum class Script {
  kNone,    // Not in any block text is written in: no text holds it.
  kCommon,  // Digits, punctuation, symbols, spaces; the line ends and tab.
  kLatin,
  kGreek,
  kCyrillic,
  kArmenian,
  kHebrew,
  kArabic,
  kIndic,
  kThai,
  kLao,
  kGeorgian,
  kHangul,
  kCjk,
};

Script ScriptOf(char32_t c) {
  struct Block {
    char32_t first, last;
    Script script;
  };
  // In order of their first code point. What is left out (controls, the
  // rarely written blocks, private use, surrogates) reads as no text.
  static constexpr Block kBlocks[] = {
      {0x09, 0x0A, Script::kCommon},     {0x0D, 0x0D, Script::kCommon},
      {0x20, 0x40, Script::kCommon},     {0x41, 0x5A, Script::kLatin},
      {0x5B, 0x60, Script::kCommon},     {0x61, 0x7A, Script::kLatin},
      {0x7B, 0x7E, Script::kCommon},     {0xA0, 0xBF, Script::kCommon},
      {0xC0, 0x24F, Script::kLatin},     {0x2B0, 0x36F, Script::kCommon},
      {0x370, 0x3FF, Script::kGreek},    {0x400, 0x52F, Script::kCyrillic},
      {0x530, 0x58F, Script::kArmenian}, {0x590, 0x5FF, Script::kHebrew},
      {0x600, 0x6FF, Script::kArabic},   {0x750, 0x77F, Script::kArabic},
      {0x900, 0xDFF, Script::kIndic},    {0xE00, 0xE7F, Script::kThai},
      {0xE80, 0xEFF, Script::kLao},      {0x10A0, 0x10FF, Script::kGeorgian},
      {0x1100, 0x11FF, Script::kHangul}, {0x1E00, 0x1EFF, Script::kLatin},
      {0x1F00, 0x1FFF, Script::kGreek},  {0x2000, 0x2BFF, Script::kCommon},
      {0x3000, 0x303F, Script::kCjk},    {0x3040, 0x30FF, Script::kCjk},
      {0x3130, 0x318F, Script::kHangul}, {0x4E00, 0x9FFF, Script::kCjk},
      {0xAC00, 0xD7A3, Script::kHangul}, {0xF900, 0xFAFF, Script::kCjk},
      {0xFB50, 0xFDFF, Script::kArabic}, {0xFE30, 0xFE4F, Script::kCjk},
      {0xFE70, 0xFEFC, Script::kArabic}, {0xFF01, 0xFFEF, Script::kCjk},
  };
  for (const Block& block : kBlocks) {
    if (c < block.first) return Script::kNone;
    if (c <= block.last) return block.script;
  }
  return Script::kNone;
}

// How a UTF-16 reading of a file's start looks: how many scripts its
// letters are in, and the share of the letters of the commonest.
struct Utf16Reading {
  bool text = false;  // Every character is of a block text is written in.
  int scripts = 0;
  double commonest = 0;  // Share of the letters in the commonest script.
  // Ideographs and Hangul syllables beyond the common ones: bytes that
  // pair up into such characters give mostly these.
  std::size_t rare = 0;
  // Every character is a kana or a common ideograph or syllable, two of
  // them at least: what a word of Chinese, Japanese or Korean is.
  bool common_east_asian = false;
  // Letters of Chinese, Japanese or Korean, with no letter beyond ASCII of
  // an alphabet (0x80 to 0x1FFF) among them. A double-byte text read as
  // UTF-16BE gives ideographs too; its controls and ASCII then pair up
  // into such letters.
  bool east_asian = false;
  bool alphabet_beyond_ascii = false;
};

Utf16Reading ReadAsUtf16(std::string_view start, ByteOrder order) {
  Utf16Reading reading;
  constexpr int kScripts = static_cast<int>(Script::kCjk) + 1;
  std::size_t counts[kScripts] = {};
  const auto* p = reinterpret_cast<const unsigned char*>(start.data());
  std::size_t east_asian = 0, characters = 0;
  for (std::size_t i = 0, length = 0; i + 1 < start.size(); i += length) {
    const char32_t c = DecodeUtf16(p + i, start.size() - i, order, &length);
    // A pair cut where the sample ends is no fault of the text's.
    if (c == kReplacementCharacter && i + 2 == start.size()) break;
    const Script script = ScriptOf(c);
    if (script == Script::kNone) return reading;
    ++counts[static_cast<int>(script)];
    ++characters;
    if (c >= 0x80 && c < 0x2000 && script != Script::kCommon)
      reading.alphabet_beyond_ascii = true;
    if (IsCommonIdeographOrSyllable(c) || (c >= 0x3041 && c < 0x3100))
      ++east_asian;
    else if (IsIdeographOrSyllable(c))
      ++reading.rare;
  }
  reading.common_east_asian = east_asian >= 2 && east_asian == characters;
  std::size_t letters = 0, most = 0;
  int commonest_script = 0;
  for (int s = static_cast<int>(Script::kLatin); s < kScripts; ++s) {
    letters += counts[s];
    if (counts[s] > most) {
      most = counts[s];
      commonest_script = s;
    }
    reading.scripts += counts[s] != 0;
  }
  reading.east_asian = commonest_script == static_cast<int>(Script::kCjk) ||
                       commonest_script == static_cast<int>(Script::kHangul);
  reading.text = letters != 0;
  reading.commonest = letters == 0 ? 0 : static_cast<double>(most) / letters;
  return reading;
}

// Whether a byte is a control that no text in a byte-sized set holds (tab,
// the line ends, form feed, Ctrl-Z and the escape of ISO-2022 are text's).
bool IsStrayControl(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' &&
         byte != '\f' && byte != 0x1A && byte != 0x1B;
}

// Whether a file's start is UTF-8: valid, but for a character cut where
// the start ends when it is not all of the file.
bool IsUtf8(std::string_view start, bool whole) {
  const std::size_t invalid = InvalidUtf8At(start);
  if (invalid == start.size()) return true;
  const std::size_t left = start.size() - invalid;
  if (whole ||
      Utf8LeadLength(static_cast<unsigned char>(start[invalid])) <= left)
    return false;
  return std::all_of(start.begin() + invalid + 1, start.end(), [](char byte) {
    return IsUtf8Continuation(static_cast<unsigned char>(byte));
  });
}

// Whether a double-byte set reads a file's start as text that costs
// nothing: kana and common characters in Shift_JIS, Hangul in UHC. A word
// of them read as UTF-16 is often common ideographs too (スタ in Shift_JIS
// is 境広 in UTF-16LE), and stays what it was written in.
bool ReadsAsDoubleByteText(std::string_view start) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(start.data());
  for (const CharacterSet& set : CharacterSets()) {
    if (set.reading != ByteReading::kMultiByte) continue;
    TextReading reading(set.id);
    reading.Read(bytes, 0, start.size());
    if (reading.IsValid() && reading.TextCost() == 0) return true;
  }
  return false;
}

// UTF-16LE or UTF-16BE for a file's start that holds no controls to tell
// (a word of kana, ideographs or Hangul): where it reads in one order
// alone as kana and common ideographs or syllables only, and its bytes are
// neither ASCII nor UTF-8 (whose letters beyond ASCII pair up into Hangul)
// nor text of a double-byte set at no cost; else kUndecided, a byte text.
CodePageId Utf16ByCommonCharacters(std::string_view start, bool whole,
                                   const Utf16Reading& little,
                                   const Utf16Reading& big) {
  if (little.common_east_asian == big.common_east_asian ||
      IsUtf8(start, whole) ||
      std::none_of(start.begin(), start.end(),
                   [](char byte) { return (byte & 0x80) != 0; }) ||
      ReadsAsDoubleByteText(start))
    return kUndecided;
  return little.common_east_asian ? kCodePageUtf16Le : kCodePageUtf16Be;
}

// UTF-16LE or UTF-16BE for a file's start without a mark, from the NUL
// bytes of Latin text, or from the whole reading for any other script:
// where the bytes hold controls no byte text holds (the high bytes of
// Cyrillic, Greek, Hebrew, Arabic or Thai, the low bytes of CJK
// punctuation) and a reading is text in one or two scripts. `whole` says
// the start is all of the file, whose length UTF-16 makes even.
CodePageId Utf16ByItsText(std::string_view start, bool whole) {
  // As many of the first bytes as the NUL rule looks at, however many the
  // reads brought in: a pipe and a regular file (read ahead) decide alike.
  whole = whole && start.size() <= kUtf16Sample;
  start = start.substr(0, kUtf16Sample);
  const CodePageId by_nuls = Utf16ByItsNuls(start);
  if (by_nuls != kUndecided) return by_nuls;
  // Two such controls at least: one alone is more likely a stray byte in
  // a byte text than a character.
  const auto controls =
      std::count_if(start.begin(), start.end(), [](char byte) {
        return IsStrayControl(static_cast<unsigned char>(byte));
      });
  if ((whole && start.size() % 2 != 0) || start.size() < 4) return kUndecided;
  const std::string_view even = start.substr(0, start.size() & ~std::size_t{1});
  const Utf16Reading little = ReadAsUtf16(even, ByteOrder::kLittleEndian);
  const Utf16Reading big = ReadAsUtf16(even, ByteOrder::kBigEndian);
  if (controls < 2) return Utf16ByCommonCharacters(start, whole, little, big);
  const auto plausible = [](const Utf16Reading& r) {
    return r.text && r.scripts <= 2 &&
           !(r.east_asian && r.alphabet_beyond_ascii);
  };
  if (!plausible(little) && !plausible(big)) return kUndecided;
  if (!plausible(big)) return kCodePageUtf16Le;
  if (!plausible(little)) return kCodePageUtf16Be;
  // Both read as text: the one with fewer rare ideographs and syllables
  // (Greek read in the wrong order is Hangul, but seldom common Hangul),
  // then the one in fewer scripts, then the one whose letters keep more to
  // one; little-endian, as Windows writes it, when they tie.
  if (little.rare != big.rare)
    return little.rare < big.rare ? kCodePageUtf16Le : kCodePageUtf16Be;
  if (little.scripts != big.scripts)
    return little.scripts < big.scripts ? kCodePageUtf16Le : kCodePageUtf16Be;
  return big.commonest > little.commonest ? kCodePageUtf16Be : kCodePageUtf16Le;
}

// UTF-32BE when the file's first units are characters only when read
// big-endian (a unit above U+10FFFF is none), else UTF-32LE.
CodePageId Utf32ByItsUnits(std::string_view start) {
  const auto* p = reinterpret_cast<const unsigned char*>(start.data());
  std::size_t none_little = 0, none_big = 0;
  for (std::size_t i = 0; i + 4 <= std::min(start.size(), kUtf16Sample);
       i += 4) {
    none_little += p[i + 3] != 0 || p[i + 2] > 0x10;
    none_big += p[i] != 0 || p[i + 1] > 0x10;
  }
  return none_big < none_little ? kCodePageUtf32Be : kCodePageUtf32Le;
}

// Whether a file that starts with the mark of `marked` is in `named`: a
// named encoding leaves out only its own mark, and UTF-16 or UTF-32 named
// without an order either of its own.
bool MarkFits(CodePageId named, CodePageId marked) {
  switch (named) {
    case kUndecided:
      return true;
    case kCodePageUtf16AnyOrder:
      return marked == kCodePageUtf16Le || marked == kCodePageUtf16Be;
    case kCodePageUtf32AnyOrder:
      return marked == kCodePageUtf32Le || marked == kCodePageUtf32Be;
    default:
      return named == marked;
  }
}

// The code page of a file with no mark: the one named, its order shown by
// its first units where the name gives none; the UTF-16 that its NUL bytes
// show where nothing is named.
CodePageId UnmarkedCodePage(CodePageId named, std::string_view start,
                            bool whole) {
  switch (named) {
    case kUndecided:
      return Utf16ByItsText(start, whole);
    case kCodePageUtf16AnyOrder: {
      const CodePageId shown = Utf16ByItsText(start, whole);
      return shown != kUndecided ? shown : kCodePageUtf16Le;
    }
    case kCodePageUtf32AnyOrder:
      return Utf32ByItsUnits(start);
    default:
      return named;
  }
}

}  // namespace

FileText::FileText(RawRead read_raw, CodePageId named, std::size_t read_ahead)
    : read_raw_(std::move(read_raw)), named_(named), read_ahead_(read_ahead) {}

SystemError FileText::FillRaw(std::size_t wanted, std::size_t block_size) {
  if (RawLeft() >= wanted || raw_end_) return kNoError;
  block_size = std::max(block_size, read_ahead_);
  // What is left moves to the front; the room stays, so that it is not
  // cleared again for every read.
  if (raw_used_ > 0) {
    std::memmove(raw_.data(), raw_.data() + raw_used_, RawLeft());
    raw_size_ -= raw_used_;
    raw_used_ = 0;
  }
  while (raw_size_ < wanted && !raw_end_) {
    if (raw_.size() < raw_size_ + block_size)
      raw_.resize(raw_size_ + block_size);
    std::size_t got = 0;
    const SystemError error =
        read_raw_(raw_.data() + raw_size_, block_size, &got);
    if (error != kNoError) return error;
    raw_size_ += got;
    raw_end_ = got == 0;
  }
  return kNoError;
}

SystemError FileText::Start(std::size_t block_size) {
  if (const SystemError error = FillRaw(kUtf16Sample, block_size)) return error;
  const std::string_view start(raw_.data(), raw_size_);
  CodePageId code_page = kUndecided;
  for (const ByteOrderMark& mark : kMarks) {
    if (start.substr(0, mark.bytes.size()) != mark.bytes ||
        !MarkFits(named_, mark.code_page))
      continue;
    code_page = mark.code_page;
    raw_used_ = mark.bytes.size();
    break;
  }
  if (code_page == kUndecided)
    code_page = UnmarkedCodePage(named_, start, raw_end_);
  switch (code_page) {
    case kCodePageUtf16Le:
      source_ = Source::kUtf16Le;
      break;
    case kCodePageUtf16Be:
      source_ = Source::kUtf16Be;
      break;
    case kCodePageUtf32Le:
      source_ = Source::kUtf32Le;
      break;
    case kCodePageUtf32Be:
      source_ = Source::kUtf32Be;
      break;
    default:
      source_ = Source::kBytes;
  }
  settled_ = source_ == Source::kBytes ? code_page : kCodePageUtf8;
  return kNoError;
}

char32_t FileText::NextUtf32Character() {
  if (RawLeft() < 4) {  // A cut last unit.
    raw_used_ = raw_size_;
    return kReplacementCharacter;
  }
  const auto* p =
      reinterpret_cast<const unsigned char*>(raw_.data() + raw_used_);
  raw_used_ += 4;
  const char32_t unit =
      source_ == Source::kUtf32Le
          ? p[0] | p[1] << 8 | p[2] << 16 | static_cast<char32_t>(p[3]) << 24
          : static_cast<char32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
  if (unit > 0x10FFFF || IsHighSurrogate(unit) || IsLowSurrogate(unit))
    return kReplacementCharacter;
  return unit;
}

char32_t FileText::NextUtf16Character() {
  std::size_t length = 0;
  const char32_t c = DecodeUtf16(
      reinterpret_cast<const unsigned char*>(raw_.data() + raw_used_),
      RawLeft(),
      source_ == Source::kUtf16Le ? ByteOrder::kLittleEndian
                                  : ByteOrder::kBigEndian,
      &length);
  raw_used_ += length;
  return c;
}

SystemError FileText::Read(char* buffer, std::size_t size, std::size_t* got) {
  *got = 0;
  if (source_ == Source::kNotStarted) {
    if (const SystemError error = Start(size)) return error;
  }
  if (source_ == Source::kBytes) {
    // What the start left over, then the file straight into the buffer, or
    // through the read-ahead.
    if (RawLeft() == 0) {
      // A terminal gives its end (Ctrl+D) once: a read after it would wait
      // for more typing.
      if (raw_end_) return kNoError;
      if (read_ahead_ <= size) return read_raw_(buffer, size, got);
      if (const SystemError error = FillRaw(1, size)) return error;
    }
    *got = std::min(size, RawLeft());
    std::memcpy(buffer, raw_.data() + raw_used_, *got);
    raw_used_ += *got;
    return kNoError;
  }
  while (*got < size) {
    if (pending_used_ < pending_.size()) {
      const std::size_t n =
          std::min(size - *got, pending_.size() - pending_used_);
      std::memcpy(buffer + *got, pending_.data() + pending_used_, n);
      pending_used_ += n;
      *got += n;
      continue;
    }
    // Room for a surrogate pair or a UTF-32 unit.
    if (const SystemError error = FillRaw(4, size)) return error;
    if (RawLeft() == 0) break;
    pending_.clear();
    pending_used_ = 0;
    const bool utf32 =
        source_ == Source::kUtf32Le || source_ == Source::kUtf32Be;
    AppendUtf8(utf32 ? NextUtf32Character() : NextUtf16Character(), pending_);
  }
  return kNoError;
}

void TextFiles::Opened(FileHandle handle, std::size_t read_ahead,
                       std::uint64_t size) {
  const RawRead read_raw = read_raw_;
  std::uint64_t left = size == 0 ? UINT64_MAX : size;
  open_.insert_or_assign(
      handle, FileText(
                  [read_raw, handle, left](char* buffer, std::size_t wanted,
                                           std::size_t* got) mutable {
                    *got = 0;
                    if (left == 0) return kNoError;
                    if (wanted > left) wanted = static_cast<std::size_t>(left);
                    const SystemError error =
                        read_raw(handle, buffer, wanted, got);
                    if (error == kNoError) left -= *got;
                    return error;
                  },
                  named_, read_ahead));
}

SystemError TextFiles::Read(FileHandle handle, char* buffer, std::size_t size,
                            std::size_t* got) {
  const auto file = open_.find(handle);
  if (file == open_.end()) return read_raw_(handle, buffer, size, got);
  return file->second.Read(buffer, size, got);
}

CodePageId TextFiles::SettledCodePage(FileHandle handle) const {
  const auto file = open_.find(handle);
  return file == open_.end() ? kUndecided : file->second.SettledCodePage();
}

}  // namespace vosperin
