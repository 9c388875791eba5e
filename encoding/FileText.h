// What a platform layer's file reading hands the reader: the file's bytes,
// without a byte-order mark, and a UTF-16 file's text as UTF-8, so that the
// reader's rules (CR, CR LF, Ctrl-Z, the NUL that ends the text) apply to
// its characters as they apply to the bytes of any other file.
#ifndef VOSPERIN_ENCODING_FILETEXT_H_
#define VOSPERIN_ENCODING_FILETEXT_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "encoding/TextEncoding.h"
#include "platform/Platform.h"

namespace vosperin {

/// One open file, read through the platform's own read call.
class FileText {
 public:
  /// Reads up to `size` raw bytes of the file; `*got` is 0 at its end.
  using RawRead =
      std::function<SystemError(char* buffer, std::size_t size, std::size_t*)>;

  /// `named` is the encoding the user named (CodePageNamedByUser), or
  /// kUndecided to go by the file's first bytes: a byte-order mark (UTF-8,
  /// UTF-16, UTF-32), or the NUL bytes of UTF-16 without one. UTF-16 or
  /// UTF-32 named without an order takes the order its mark gives, else the
  /// order its first units show, else little-endian. With a
  /// `read_ahead` larger than the blocks asked for, the file is read from the
  /// system that many bytes at a time and handed out from them; 0 reads each
  /// block as asked.
  FileText(RawRead read_raw, CodePageId named, std::size_t read_ahead = 0);

  /// Fills `buffer` with up to `size` bytes of text; `*got` is 0 only at the
  /// end. A UTF-16 or UTF-32 file is read `size` bytes at a time, and a
  /// cut last unit, a surrogate without its pair or a unit above U+10FFFF
  /// comes out as U+FFFD.
  SystemError Read(char* buffer, std::size_t size, std::size_t* got);

  /// The code page of the text that Read hands out, where the file's start
  /// or the user settled it: UTF-8 after a byte-order mark, or the named
  /// code page (UTF-8 for UTF-16). kUndecided before the first read and for
  /// a file of plain bytes.
  CodePageId SettledCodePage() const { return settled_; }

 private:
  enum class Source {
    kNotStarted,
    kBytes,
    kUtf16Le,
    kUtf16Be,
    kUtf32Le,
    kUtf32Be
  };

  // Reads the first bytes and looks for a byte-order mark.
  SystemError Start(std::size_t block_size);
  // Reads until `wanted` raw bytes are waiting, or the file ends.
  SystemError FillRaw(std::size_t wanted, std::size_t block_size);
  std::size_t RawLeft() const { return raw_size_ - raw_used_; }
  // The next UTF-16 or UTF-32 character, its bytes taken from the raw
  // bytes.
  char32_t NextUtf16Character();
  char32_t NextUtf32Character();

  RawRead read_raw_;
  CodePageId named_ = kUndecided;
  std::size_t read_ahead_;
  Source source_ = Source::kNotStarted;
  CodePageId settled_ = kUndecided;
  // Bytes read from the file: the first raw_size_ of raw_, of which the
  // first raw_used_ are handed on.
  std::vector<char> raw_;
  std::size_t raw_size_ = 0;
  std::size_t raw_used_ = 0;
  bool raw_end_ = false;
  std::string pending_;  // UTF-8 of a character that did not fit.
  std::size_t pending_used_ = 0;
};

/// The files a platform layer has open, each read through its FileText:
/// what the layer's ReadBlock, TextCodePage and CloseTextFile hand on to,
/// with the system's read call beneath.
class TextFiles {
 public:
  /// The system's read of up to `size` bytes of an open file.
  using RawRead = SystemError (*)(FileHandle handle, char* buffer,
                                  std::size_t size, std::size_t* got);

  explicit TextFiles(RawRead read_raw) : read_raw_(read_raw) {}

  /// The encoding the user named for every file (`name`; empty: none),
  /// looked up with `lookup`, the layer's own; a name it does not know is
  /// said through `warn`, and each file's set is decided from its bytes.
  void Name(const std::string& name, CodePageLookup lookup,
            const WarningWriter& warn) {
    named_ = CodePageNamedByUser(name, lookup, warn);
  }

  /// `read_ahead` as for FileText. A `size` other than 0 is the most that
  /// is read of the file: a regular file is read up to the size it had when
  /// it was opened, so what is appended while it is read is not part of this
  /// showing, and a file that grows for ever is not chased for ever.
  void Opened(FileHandle handle, std::size_t read_ahead = 0,
              std::uint64_t size = 0);
  /// FileText::Read for `handle`; a handle not opened here is read raw.
  SystemError Read(FileHandle handle, char* buffer, std::size_t size,
                   std::size_t* got);
  /// FileText::SettledCodePage for `handle`; kUndecided for one not opened
  /// here.
  CodePageId SettledCodePage(FileHandle handle) const;
  void Closed(FileHandle handle) { open_.erase(handle); }

 private:
  RawRead read_raw_;
  CodePageId named_ = kUndecided;
  std::map<FileHandle, FileText> open_;
};

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_FILETEXT_H_
