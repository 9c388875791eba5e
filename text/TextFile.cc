#include "text/TextFile.h"

#include <cstring>
#include <new>

#include "errors/Errors.h"
#include "platform/Platform.h"

namespace vosperin {
namespace {

constexpr char kCR = 0x0D;
constexpr char kLF = 0x0A;
constexpr char kCtrlZ = 0x1A;

// Reads a file through a buffer of kReadBlockSize bytes. A block is read only
// when the bytes before it have all been taken, so nothing past the first
// Ctrl-Z is ever read.
class BlockReader {
 public:
  BlockReader(FileSystem& files, FileHandle handle)
      : files_(files), handle_(handle) {}

  // At the end of the file, or before a Ctrl-Z.
  bool AtEnd() { return !Fill() || buffer_[position_] == kCtrlZ; }

  // Appends the bytes up to the next CR, Ctrl-Z or the end of the file.
  void AppendLine(std::string& out) {
    while (Fill()) {
      const char* const start = buffer_ + position_;
      const char* const end = buffer_ + length_;
      // The line ends at the first CR or Ctrl-Z, whichever comes first.
      const char* stop = static_cast<const char*>(
          std::memchr(start, kCR, static_cast<std::size_t>(end - start)));
      if (stop == nullptr) stop = end;
      if (const void* ctrl_z = std::memchr(
              start, kCtrlZ, static_cast<std::size_t>(stop - start)))
        stop = static_cast<const char*>(ctrl_z);
      out.append(start, static_cast<std::size_t>(stop - start));
      position_ += static_cast<std::size_t>(stop - start);
      if (stop != end) return;
    }
  }

  // Passes over a CR and one LF right after it.
  void SkipLineEnd() {
    if (!Fill() || buffer_[position_] != kCR) return;
    ++position_;
    if (Fill() && buffer_[position_] == kLF) ++position_;
  }

 private:
  // Makes sure an unread byte is in the buffer; false at the end of the file.
  bool Fill() {
    if (position_ < length_) return true;
    if (end_of_file_) return false;
    std::size_t bytes_read = 0;
    const SystemError error =
        files_.ReadBlock(handle_, buffer_, kReadBlockSize, &bytes_read);
    if (error != kNoError) RaiseInOutError(error);
    position_ = 0;
    length_ = bytes_read;
    end_of_file_ = bytes_read == 0;
    return !end_of_file_;
  }

  FileSystem& files_;
  FileHandle handle_;
  char buffer_[kReadBlockSize];
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  bool end_of_file_ = false;
};

// Owns an open file, so that it is closed on every way out of the reader.
// Close() closes it and gives the system's answer; a file still open when
// the owner goes (an error is already on its way) is closed without one.
class OpenedFile {
 public:
  OpenedFile(const std::string& name, FileSystem& files) : files_(files) {
    const SystemError error = files_.OpenTextFile(name, &handle_);
    if (error != kNoError) RaiseInOutError(error);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile() {
    if (open_) files_.CloseTextFile(handle_);
  }

  FileHandle Handle() const { return handle_; }

  SystemError Close() {
    open_ = false;
    return files_.CloseTextFile(handle_);
  }

 private:
  FileSystem& files_;
  FileHandle handle_ = 0;
  bool open_ = true;
};

// Makes room for the text of a file of `size` bytes, plus the CR LF that
// may end it, so that it is not copied as it grows. The size is only a
// hint: where the room cannot be had, the text grows as it is read.
void ReserveFor(std::string& text, std::uint64_t size, FileSystem& files) {
  if (size == 0 || size > text.max_size() - 2) return;
  try {
    text.reserve(static_cast<std::size_t>(size) + 2);
  } catch (const std::bad_alloc&) {
    return;
  }
  files.WillFill(text.data(), text.capacity());
}

}  // namespace

bool FileIsPresent(const std::string& name, FileSystem& files) {
  // A file dated outside the DOS range (before 1980, after 2107) is
  // present all the same: its time says nothing about whether it is there.
  return files.FindFirstEntry(name) == EntryKind::kFile;
}

EncodedText ReadTextFile(const std::string& name, FileSystem& files) {
  OpenedFile file(name, files);
  EncodedText result;
  std::string& text = result.bytes;
  ReserveFor(text, files.TextFileSize(file.Handle()), files);
  BlockReader reader(files, file.Handle());
  while (!reader.AtEnd()) {
    reader.AppendLine(text);
    reader.SkipLineEnd();
    text += kCR;
    text += kLF;
  }
  // Asked while the file is open: the set goes on with the text.
  result.code_page = files.TextCodePage(file.Handle());

  const SystemError error = file.Close();
  if (error != kNoError) RaiseInOutError(error);
  // The text is kept for as long as the box is open: give back the room
  // that growing it, or a size larger than the text read, left over. A few
  // spare bytes are not worth copying the whole text for.
  if (text.capacity() - text.size() > text.size() / 16 + 64)
    text.shrink_to_fit();
  return result;
}

}  // namespace vosperin
