#include "platform/linux/LinuxPlatform.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <utility>

#include "encoding/TextRules.h"
#include "encoding/Utf8.h"
#include "platform/ProgramName.h"
#include "platform/linux/Catalog.h"
#include "platform/linux/FileEncoding.h"
#include "platform/linux/ProgramFolder.h"
#include "platform/linux/box/BoxModel.h"
#include "platform/linux/memory/LargePages.h"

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
  // A FIFO and a character device (a terminal, "/dev/stdin" from one) are
  // read like a file, to their end, so "vosperin <(command)" works; one
  // that never ends (/dev/zero) is stopped by the room its text may take.
  // A socket cannot be read, and a disk is no text.
  if (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode) ||
      S_ISCHR(status.st_mode))
    return EntryKind::kFile;
  return EntryKind::kDevice;
}

// The memory the system can still give without swapping, from the
// kernel's own estimate; the free pages where it gives none.
std::uint64_t AvailableMemory() {
  std::FILE* info = std::fopen("/proc/meminfo", "re");
  if (info != nullptr) {
    char line[128];
    unsigned long long kilobytes = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, info) != nullptr)
      found = std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1;
    std::fclose(info);
    if (found) return static_cast<std::uint64_t>(kilobytes) * 1024;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return UINT64_MAX;
  return static_cast<std::uint64_t>(pages) *
         static_cast<std::uint64_t>(page_size);
}

// How many bytes the text of a stream may take: a quarter of the memory
// the program may still have (the system's available memory, and its own
// address-space and data limits), since the text is copied as it grows
// and the box lays it out again. A stream that never ends then ends in the
// failure report for memory instead of in a machine out of memory.
std::uint64_t StreamRoom() {
  std::uint64_t room = AvailableMemory();
  for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit;
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
      room = std::min<std::uint64_t>(room, limit.rlim_cur);
  }
  return room / 4;
}

// The system's read of up to `size` bytes of an open file.
SystemError ReadFromSystem(FileHandle handle, char* buffer, std::size_t size,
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

// `model` with its icon's words in the user's language, for a screen
// reader.
BoxModel InUsersWords(BoxModel model) {
  model.icon_words = UserIconWords(model.icon);
  return model;
}

}  // namespace

void DropUnixLastLineEnd(std::string& text) {
  constexpr std::string_view kUnixEnd = "\n\r\n";
  if (text.size() >= kUnixEnd.size() &&
      std::string_view(text).substr(text.size() - kUnixEnd.size()) == kUnixEnd)
    text.resize(text.size() - 2);
}

const std::string& PathOf(const std::string& name) {
  // "-" is standard input, as for every tool here; "./-" is a file of that
  // name.
  static const std::string standard_input = "/dev/stdin";
  return name == "-" ? standard_input : name;
}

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

LinuxPlatform::LinuxPlatform(std::vector<std::string> argv,
                             CodePageId code_page,
                             BackendChooser choose_backend)
    : arguments_(ArgumentsFromArgv(std::move(argv))),
      code_page_(code_page),
      language_code_page_(LocaleLanguageCodePage()),
      choose_backend_(std::move(choose_backend)),
      // Until the program sets one, the title is the program file's name.
      title_(Shown(InitialApplicationTitle(ModuleFileName()))),
      text_files_(&ReadFromSystem) {}

LinuxPlatform::LinuxPlatform(std::vector<std::string> argv,
                             CodePageId code_page,
                             std::unique_ptr<BoxBackend> backend)
    : LinuxPlatform(std::move(argv), code_page, BackendChooser()) {
  backend_ = std::move(backend);
  SetUpBackend();
}

BoxBackend& LinuxPlatform::Backend() {
  if (backend_ == nullptr) {
    backend_ = choose_backend_(boxes_of_the_run_.toolkit_messages);
    SetUpBackend();
  }
  return *backend_;
}

void LinuxPlatform::SetUpBackend() {
  backend_->SetApplicationTitle(title_);
  backend_->SetLostBoxStatuses(boxes_of_the_run_.after_box,
                               boxes_of_the_run_.after_failure);
}

void LinuxPlatform::SetUpBoxes(BoxesOfTheRun boxes) {
  boxes_of_the_run_ = std::move(boxes);
  if (backend_ != nullptr) SetUpBackend();
}

std::string LinuxPlatform::ProgramText(MessageId id) {
  return CatalogText(id, code_page_);
}

std::size_t LinuxPlatform::CharacterLength(std::string_view text) {
  if (code_page_ == kCodePageShiftJis || text.empty())
    return Platform::CharacterLength(text);
  // A byte that starts no valid sequence is a character of its own.
  const std::size_t length = Utf8SequenceLength(
      reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return length == 0 ? 1 : length;
}

EntryKind LinuxPlatform::FindFirstEntry(const std::string& given) {
  const std::string& name = PathOf(given);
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
  const int fd = open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return WindowsErrorOf(errno);
  *handle = fd;
  // The reader is handed the file's text: without a byte-order mark, UTF-16
  // as UTF-8. A regular file is read ahead, 64 KB at a time: the reader's
  // 128-byte blocks would each cost a system call. Pipes and devices are
  // read as asked, so that no more is taken from them than the reader takes.
  const std::uint64_t size = RegularFileSize(fd);
  const bool regular = size > 0;
  text_files_.Opened(*handle, regular ? kReadAhead : 0, size);
  if (!regular) stream_room_[*handle] = StreamRoom();
  return kNoError;
}

std::uint64_t LinuxPlatform::TextFileSize(FileHandle handle) {
  return RegularFileSize(static_cast<int>(handle));
}

void LinuxPlatform::WillFill(char* room, std::size_t size) {
  AdviseLargePages(room, size);
}

SystemError LinuxPlatform::ReadBlock(FileHandle handle, char* buffer,
                                     std::size_t size,
                                     std::size_t* bytes_read) {
  const SystemError error = text_files_.Read(handle, buffer, size, bytes_read);
  const auto room = stream_room_.find(handle);
  if (error == kNoError && room != stream_room_.end()) {
    if (*bytes_read > room->second) throw std::bad_alloc();
    room->second -= *bytes_read;
  }
  return error;
}

CodePageId LinuxPlatform::TextCodePage(FileHandle handle) {
  return text_files_.SettledCodePage(handle);
}

SystemError LinuxPlatform::CloseTextFile(FileHandle handle) {
  text_files_.Closed(handle);
  stream_room_.erase(handle);
  return close(static_cast<int>(handle)) == 0 ? kNoError
                                              : WindowsErrorOf(errno);
}

void LinuxPlatform::SetApplicationTitle(const char* title) {
  // Kept until a backend is chosen: a title alone needs no display.
  title_ = Shown(title);
  if (backend_ != nullptr) backend_->SetApplicationTitle(title_);
}

std::int32_t LinuxPlatform::ShowMessageBox(BoxSettings settings) {
  // The box's text is the file's, shown in the character set decided for
  // it, here, once; or the one given on the command line, in the locale's.
  EncodedText& text = settings.text;
  DropUnixLastLineEnd(text.bytes);
  const CodePageId code_page =
      text.code_page == kCodePageOfArguments
          ? code_page_
          : DecideFileEncoding(text.bytes, text.code_page, code_page_,
                               language_code_page_);
  BoxRequest box{
      std::string(), std::string_view(),
      InUsersWords(MessageBoxModel(settings.style, UserButtonCaptions())),
      settings.timeout_seconds, settings.look};
  box.source_caption = settings.caption;
  box.source_text = text.bytes;
  box.source_code_page = code_page;
  std::string converted;
  if (box.model.valid && Backend().DrawsUtf8()) {
    // A text that already is UTF-8 is shown where it lies, not copied; one
    // converted is held once, its original given back before the box is
    // built.
    box.caption = Shown(settings.caption);
    box.text = Utf8View(text.bytes, code_page, converted);
    if (box.text.data() == converted.data()) {
      box.source_text = std::string_view();
      text.Release();
    }
  }
  // Windows refuses the box for a set it does not know.
  if (!box.model.valid) return Backend().RefuseMessageBox(box);
  return Backend().ShowMessageBox(box);
}

BoxRequest LinuxPlatform::DialogRequest(const char* text, const char* caption,
                                        BoxModel model,
                                        std::uint32_t timeout_seconds) const {
  BoxRequest request{Shown(caption), std::string_view(),
                     InUsersWords(std::move(model)), timeout_seconds};
  request.source_caption = caption;
  request.source_text = text;
  request.source_code_page = code_page_;
  return request;
}

bool LinuxPlatform::ShowErrorForm(const char* message, const char* caption,
                                  const char* button,
                                  std::uint32_t timeout_seconds) {
  BoxRequest form = DialogRequest(
      message, caption, ErrorFormModel(Shown(button)), timeout_seconds);
  const std::string shown = Shown(message);
  form.text = shown;
  return Backend().ShowErrorForm(form) == kIdTimedOut;
}

bool LinuxPlatform::ShowFailureBox(const char* text, const char* caption,
                                   std::uint32_t timeout_seconds) {
  BoxRequest report = DialogRequest(
      text, caption, FailureBoxModel(UserButtonCaptions()), timeout_seconds);
  const std::string shown = Shown(text);
  report.text = shown;
  return Backend().ShowFailureBox(report) == kIdTimedOut;
}

std::string LinuxPlatform::ModuleFileName() {
  // The failure report names the program file by what follows the last
  // backslash; a Linux path has none, so the name alone is handed over.
  const std::string path = ProgramPath();
  if (path.empty()) return "vosperin";
  return path.substr(path.rfind('/') + 1);
}

Boxes::UsageShown LinuxPlatform::ShowUsage(const std::string& text,
                                           std::uint32_t) {
  // Written and flushed here, so that a write that fails (a full disk, a
  // closed standard output) is seen before the program ends, as the
  // system's own tools see it. Standard output waits for nobody.
  const bool written =
      std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
      std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written) {
    const std::string line =
        ModuleFileName() + ": write error: " + std::strerror(errno) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  return written ? UsageShown::kShown : UsageShown::kNotWritten;
}

std::string LinuxPlatform::Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : std::string();
}

void LinuxPlatform::NameTextEncoding(const std::string& name) {
  text_files_.Name(name, &IconvCodePageNamed,
                   [this](const std::string& line) { WriteWarning(line); });
}

void LinuxPlatform::WriteWarning(const std::string& line) {
  const std::string out = WarningInLocale(line, code_page_);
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
