#include "encoding/FileText.h"

#include <algorithm>
#include <cstring>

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
CodePageId UnmarkedCodePage(CodePageId named, std::string_view start) {
  switch (named) {
    case kUndecided:
      return Utf16ByItsNuls(start);
    case kCodePageUtf16AnyOrder: {
      const CodePageId shown = Utf16ByItsNuls(start);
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
  if (code_page == kUndecided) code_page = UnmarkedCodePage(named_, start);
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
