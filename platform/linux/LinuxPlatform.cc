#include "platform/linux/LinuxPlatform.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/ProgramName.h"
#include "platform/encoding/Utf8.h"
#include "platform/linux/BoxModel.h"
#include "platform/linux/Catalog.h"
#include "platform/linux/FileEncoding.h"
#include "platform/linux/LargePages.h"

namespace vosperin {
namespace {

// How much of a regular file one system read takes.
constexpr std::size_t kReadAhead = 64 * 1024;

// The size of the open regular file `fd`; 0 for anything else (a pipe, a
// device), whose size says nothing of what reading it gives.
std::uint64_t RegularFileSize(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

EntryKind KindOf(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return EntryKind::kNone;
  if (S_ISDIR(status.st_mode)) return EntryKind::kDirectory;
  // A FIFO is read like a file, so "vosperin <(command)" works; a device
  // such as /dev/zero could be read for ever, and a socket not at all.
  if (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))
    return EntryKind::kFile;
  return EntryKind::kDevice;
}

}  // namespace

std::vector<std::string> ArgumentsFromArgv(std::vector<std::string> argv) {
  if (argv.empty()) return argv;
  argv.erase(argv.begin());
  argv.erase(std::remove(argv.begin(), argv.end(), std::string()), argv.end());
  return argv;
}

SystemError WindowsErrorOf(int error_number) {
  switch (error_number) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kErrorAccessDenied;
    case EBADF:
      return kErrorInvalidHandle;
    case EBUSY:
    case ETXTBSY:
      return kErrorSharingViolation;
    case ENAMETOOLONG:
      return kErrorFilenameTooLong;
    case EIO:
      return kErrorIoDevice;
    case ELOOP:
      return kErrorCantResolveFilename;
    default:
      return kErrorGeneralFailure;
  }
}

bool WildcardMatches(std::string_view pattern, std::string_view name) {
  // Classic backtracking over the last "*": linear for one star, and never
  // worse than pattern times name.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string TextForStandardError(std::string_view text, bool to_terminal,
                                 CodePage code_page) {
  std::string out;
  out.reserve(text.size() + 1);
  if (!to_terminal) {
    // To a stream only the line ends change: copy the spans between CRs.
    std::size_t from = 0;
    for (std::size_t cr; (cr = text.find('\r', from)) != text.npos;
         from = cr + 1) {
      out.append(text, from, cr - from);
      if (cr + 1 == text.size() || text[cr + 1] != '\n') out += '\n';
    }
    out.append(text, from);
    if (out.empty() || out.back() != '\n') out += '\n';
    return out;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      // Lines end at CR, CR LF or LF on the screen; one LF each on a stream.
      if (i + 1 == text.size() || text[i + 1] != '\n') out += '\n';
    } else if (c == '\n' || c == '\t') {
      out += static_cast<char>(c);
    } else if (c < 0x80 && IsControl(c)) {
      // A file's bytes must not drive the terminal: "^[" for ESC.
      out += ControlSpelling(c);
    } else if (code_page == CodePage::kUtf8 && c == 0xC2 &&
               i + 1 < text.size() &&
               IsControl(static_cast<unsigned char>(text[i + 1]))) {
      // The C1 controls, U+0080 to U+009F, such as U+009B (CSI).
      out += ControlSpelling(static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(c);
    }
  }
  if (out.empty() || out.back() != '\n') out += '\n';
  return out;
}

LinuxPlatform::LinuxPlatform(std::vector<std::string> argv, CodePage code_page,
                             std::unique_ptr<BoxBackend> backend)
    : arguments_(ArgumentsFromArgv(std::move(argv))),
      code_page_(code_page),
      backend_(std::move(backend)) {
  // Until the program sets one, the title is the program file's name.
  backend_->SetApplicationTitle(
      Shown(InitialApplicationTitle(ModuleFileName()).c_str()));
}

std::string LinuxPlatform::ProgramText(MessageId id) {
  return CatalogText(id, code_page_);
}

std::size_t LinuxPlatform::CharacterLength(std::string_view text) {
  if (code_page_ == CodePage::kShiftJis || text.empty())
    return Platform::CharacterLength(text);
  // A byte that starts no valid sequence is a character of its own.
  const std::size_t length = Utf8SequenceLength(
      reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return length == 0 ? 1 : length;
}

EntryKind LinuxPlatform::FindFirstEntry(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string last =
      slash == std::string::npos ? name : name.substr(slash + 1);
  if (last.find_first_of("*?") == std::string::npos) return KindOf(name);

  // A wildcard: the first matching entry in sorted order is the one the
  // search returns.
  DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return EntryKind::kNone;
  std::string first;
  bool found = false;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view entry_name = entry->d_name;
    if (WildcardMatches(last, entry_name) && (!found || entry_name < first)) {
      first = entry_name;
      found = true;
    }
  }
  closedir(directory);
  return found ? KindOf(folder + first) : EntryKind::kNone;
}

SystemError LinuxPlatform::OpenTextFile(const std::string& name,
                                        FileHandle* handle) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return WindowsErrorOf(errno);
  *handle = fd;
  // The reader is handed the file's text: without a byte-order mark, UTF-16
  // as UTF-8. A regular file is read ahead, 64 KB at a time: the reader's
  // 128-byte blocks would each cost a system call. Pipes and devices are
  // read as asked, so that no more is taken from them than the reader takes.
  text_files_.Opened(*handle, RegularFileSize(fd) > 0 ? kReadAhead : 0);
  return kNoError;
}

std::uint64_t LinuxPlatform::TextFileSize(FileHandle handle) {
  return RegularFileSize(static_cast<int>(handle));
}

void LinuxPlatform::WillFill(char* room, std::size_t size) {
  AdviseLargePages(room, size);
}

SystemError LinuxPlatform::ReadRawBlock(FileHandle handle, char* buffer,
                                        std::size_t size,
                                        std::size_t* bytes_read) {
  for (;;) {
    const ssize_t got = read(static_cast<int>(handle), buffer, size);
    if (got >= 0) {
      *bytes_read = static_cast<std::size_t>(got);
      return kNoError;
    }
    if (errno != EINTR) return WindowsErrorOf(errno);
  }
}

SystemError LinuxPlatform::ReadBlock(FileHandle handle, char* buffer,
                                     std::size_t size,
                                     std::size_t* bytes_read) {
  return text_files_.Read(handle, buffer, size, bytes_read);
}

SystemError LinuxPlatform::CloseTextFile(FileHandle handle) {
  text_files_.Closed(handle);
  return close(static_cast<int>(handle)) == 0 ? kNoError
                                              : WindowsErrorOf(errno);
}

void LinuxPlatform::SetApplicationTitle(const char* title) {
  backend_->SetApplicationTitle(Shown(title));
}

std::int32_t LinuxPlatform::ShowMessageBox(const char* text,
                                           const char* caption,
                                           std::uint32_t style,
                                           std::uint32_t timeout_seconds) {
  // The box's text is the file's: shown in the character set decided for
  // it, here, once.
  const CodePageId code_page =
      DecideFileEncoding(text, text_files_.ClosedCodePage(), code_page_);
  // With nowhere to show the box, its text still reaches a script, decoded
  // once for standard error alone; the backend says what the box answers.
  if (!backend_->ShowsAnything()) {
    ToStandardError(caption, text, code_page);
    return backend_->ShowMessageBox(std::string(), std::string(), style,
                                    timeout_seconds);
  }
  return backend_->ShowMessageBox(CodePageToUtf8(text, code_page),
                                  Shown(caption), style, timeout_seconds);
}

void LinuxPlatform::ShowErrorForm(const char* message, const char* caption,
                                  const char* button) {
  ToStandardError(caption, message, CodePageIdOf(code_page_));
  backend_->ShowErrorForm(Shown(message), Shown(caption), Shown(button));
}

void LinuxPlatform::ShowFailureBox(const char* text, const char* caption) {
  ToStandardError(caption, text, CodePageIdOf(code_page_));
  backend_->ShowFailureBox(Shown(text), Shown(caption));
}

void LinuxPlatform::ToStandardError(const char* caption, const char* text,
                                    CodePageId text_code_page) const {
  const std::string line =
      TextInLocale(caption, CodePageIdOf(code_page_), code_page_) + ": " +
      TextInLocale(text, text_code_page, code_page_);
  const std::string out =
      TextForStandardError(line, isatty(STDERR_FILENO) == 1, code_page_);
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

std::string LinuxPlatform::ModuleFileName() {
  // The failure report names the program file by what follows the last
  // backslash; a Linux path has none, so the name alone is handed over.
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "vosperin";
  const std::string full(path, static_cast<std::size_t>(length));
  return full.substr(full.rfind('/') + 1);
}

void LinuxPlatform::ShowUsage(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::string LinuxPlatform::ExitSetting() {
  const char* value = std::getenv("VOSPERIN_EXIT");
  return value != nullptr ? value : std::string();
}

std::string LinuxPlatform::TimeoutSetting() {
  const char* value = std::getenv("VOSPERIN_TIMEOUT");
  return value != nullptr ? value : std::string();
}

void LinuxPlatform::WriteWarning(const std::string& line) {
  const std::string out = line + '\n';
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

std::uintptr_t LinuxPlatform::ModuleBase() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&WindowsErrorOf), &info) != 0)
    return reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  return 0;
}

}  // namespace vosperin
