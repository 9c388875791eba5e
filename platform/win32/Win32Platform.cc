#include "platform/win32/Win32Platform.h"

#include <cstring>
#include <utility>

#include "encoding/TextRules.h"
#include "platform/ProgramName.h"
#include "platform/win32/Catalog.h"
#include "platform/win32/ErrorForm.h"
#include "platform/win32/WideText.h"

namespace vosperin {
namespace {

constexpr DWORD kModulePathSize = 256;

HANDLE HandleOf(FileHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// The program file's path, at most 256 bytes, as GetModuleFileNameA gives
// it (cut when longer).
std::string ProgramPath() {
  char path[kModulePathSize];
  const DWORD length = GetModuleFileNameA(nullptr, path, kModulePathSize);
  return std::string(path, strnlen(path, length));
}

BOOL CALLBACK DisableIfVisibleAndEnabled(HWND window, LPARAM disabled) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
  }
  return TRUE;
}

// Ends the first box of the thread as one that timed out: the message box,
// the error dialog or the failure report, whose windows have the dialog
// class. Only one is ever up at a time, and the application window is of
// another class.
BOOL CALLBACK EndIfMessageBox(HWND window, LPARAM) {
  char class_name[8];
  if (GetClassNameA(window, class_name, sizeof class_name) == 0 ||
      std::strcmp(class_name, "#32770") != 0)
    return TRUE;
  EndDialog(window, kIdTimedOut);
  return FALSE;
}

// The timer of a box that closes by itself. It is a thread timer: the box's
// own message loop dispatches its message here, on the box's thread, so the
// box is ended whatever its buttons, even a Yes/No box with no close button.
void CALLBACK EndMessageBoxOfThread(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), &EndIfMessageBox, 0);
}

// Runs `show`, which shows one box or dialog and returns its result, with
// the timer that ends it after `timeout_seconds` (0: none).
template <typename Show>
int WithTimeout(std::uint32_t timeout_seconds, Show show) {
  const UINT_PTR timer = timeout_seconds == 0
                             ? 0
                             : SetTimer(nullptr, 0, timeout_seconds * 1000,
                                        &EndMessageBoxOfThread);
  const int result = show();
  // Whether the box was shown or not.
  if (timer != 0) KillTimer(nullptr, timer);
  return result;
}

// The value of the environment variable `name`, empty when it is not set.
std::string EnvironmentValue(const char* name) {
  const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
  if (size == 0) return std::string();
  std::string value(size, '\0');
  const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
  value.resize(length < size ? length : 0);
  return value;
}

// The system's read of up to `size` bytes of an open file.
SystemError ReadFromSystem(FileHandle handle, char* buffer, std::size_t size,
                           std::size_t* bytes_read) {
  DWORD read = 0;
  if (!ReadFile(HandleOf(handle), buffer, static_cast<DWORD>(size), &read,
                nullptr))
    return GetLastError();
  *bytes_read = read;
  return kNoError;
}

}  // namespace

std::string ProgramFileTitle(const std::string& module_path) {
  std::string name(AfterLastBackslash(module_path, [](unsigned char byte) {
    return IsDBCSLeadByte(byte) != FALSE;
  }));
  // OemToCharA converts in place; the ANSI text is never longer.
  OemToCharA(name.c_str(), name.data());
  name.resize(std::char_traits<char>::length(name.c_str()));
  return InitialApplicationTitle(name);
}

std::vector<HWND> DisableThreadWindows() {
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), &DisableIfVisibleAndEnabled,
                    reinterpret_cast<LPARAM>(&disabled));
  return disabled;
}

void EnableWindowsThatExist(const std::vector<HWND>& windows) {
  for (HWND window : windows)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

Win32Platform::Win32Platform(HINSTANCE instance,
                             std::vector<std::string> arguments)
    : application_window_(instance, ProgramFileTitle(ProgramPath()).c_str()),
      arguments_(std::move(arguments)),
      text_files_(&ReadFromSystem) {}

void Win32Platform::NameTextEncoding(const std::string& name) {
  text_files_.Name(name, &Win32CodePageNamed,
                   [this](const std::string& line) { WriteWarning(line); });
}

bool Win32Platform::IsLeadByte(unsigned char byte) {
  return IsDBCSLeadByte(byte) != FALSE;
}

std::string Win32Platform::ProgramText(MessageId id) {
  return CatalogText(GetModuleHandleW(nullptr), id);
}

EntryKind Win32Platform::FindFirstEntry(const std::string& name) {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return EntryKind::kNone;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
             ? EntryKind::kDirectory
             : EntryKind::kFile;
}

SystemError Win32Platform::OpenTextFile(const std::string& name,
                                        FileHandle* handle) {
  // Sharing for writing only: the open fails while another handle can read
  // the file, or does not let others read it.
  const HANDLE file =
      CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  *handle = reinterpret_cast<FileHandle>(file);
  // The reader is handed the file's text: without a byte-order mark, UTF-16
  // as UTF-8, up to the size the file has now.
  text_files_.Opened(*handle, 0, TextFileSize(*handle));
  return kNoError;
}

std::uint64_t Win32Platform::TextFileSize(FileHandle handle) {
  LARGE_INTEGER size;
  if (GetFileType(HandleOf(handle)) != FILE_TYPE_DISK ||
      !GetFileSizeEx(HandleOf(handle), &size) || size.QuadPart < 0)
    return 0;
  return static_cast<std::uint64_t>(size.QuadPart);
}

SystemError Win32Platform::ReadBlock(FileHandle handle, char* buffer,
                                     std::size_t size,
                                     std::size_t* bytes_read) {
  return text_files_.Read(handle, buffer, size, bytes_read);
}

CodePageId Win32Platform::TextCodePage(FileHandle handle) {
  return text_files_.SettledCodePage(handle);
}

SystemError Win32Platform::CloseTextFile(FileHandle handle) {
  text_files_.Closed(handle);
  if (!CloseHandle(HandleOf(handle))) return GetLastError();
  return kNoError;
}

void Win32Platform::SetApplicationTitle(const char* title) {
  SetWindowTextA(application_window_.Handle(), title);
}

std::int32_t Win32Platform::ShowMessageBox(BoxSettings box) {
  // The box's text is the file's: a text in the ANSI code page (or pure
  // ASCII) goes to the ANSI box as it is; one in another character set to
  // the wide box, its caption converted from the ANSI code page. The ANSI
  // code page is the legacy one of the user's language too.
  EncodedText& text = box.text;
  // A text given on the command line is in the ANSI code page.
  const CodePageId code_page =
      text.code_page == kCodePageOfArguments
          ? GetACP()
          : DecideEncoding(text.bytes, text.code_page, GetACP(), GetACP(),
                           Win32CodePageCheck());
  const std::string& ansi_caption = box.caption;
  const UINT style = box.style;
  // Converted once; the original is given back before the box is built.
  std::wstring wide;
  if (code_page != GetACP()) {
    wide = WideFrom(text.bytes, code_page);
    text.Release();
  }
  const HWND active = GetActiveWindow();
  const std::vector<HWND> disabled = DisableThreadWindows();
  const int result = WithTimeout(box.timeout_seconds, [&] {
    return code_page == GetACP()
               ? MessageBoxA(application_window_.Handle(), text.bytes.c_str(),
                             ansi_caption.c_str(), style)
               : MessageBoxW(application_window_.Handle(), wide.c_str(),
                             WideFrom(ansi_caption, CP_ACP).c_str(), style);
  });
  EnableWindowsThatExist(disabled);
  SetActiveWindow(active);
  return result;
}

bool Win32Platform::ShowErrorForm(const char* message, const char* caption,
                                  const char* button,
                                  std::uint32_t timeout_seconds) {
  // Every text of a dialog is in the ANSI code page, the program's own
  // included.
  return WithTimeout(timeout_seconds, [&] {
           return ShowErrorFormDialog(application_window_.Handle(),
                                      WideFrom(message, CP_ACP).c_str(),
                                      WideFrom(caption, CP_ACP).c_str(),
                                      WideFrom(button, CP_ACP).c_str());
         }) == kIdTimedOut;
}

bool Win32Platform::ShowFailureBox(const char* text, const char* caption,
                                   std::uint32_t timeout_seconds) {
  // No owner, the error icon, task modality.
  return WithTimeout(timeout_seconds, [&] {
           return MessageBoxW(nullptr, WideFrom(text, CP_ACP).c_str(),
                              WideFrom(caption, CP_ACP).c_str(),
                              MB_ICONHAND | MB_TASKMODAL);
         }) == kIdTimedOut;
}

std::string Win32Platform::ModuleFileName() { return ProgramPath(); }

std::uintptr_t Win32Platform::ModuleBase() {
  return reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
}

Boxes::UsageShown Win32Platform::ShowUsage(const std::string& text,
                                           std::uint32_t timeout_seconds) {
  // A GUI program has no console to print to: the usage is a box.
  std::string shown;
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  switch (WithTimeout(timeout_seconds, [&] {
    return MessageBoxA(application_window_.Handle(), shown.c_str(), "Vosperin",
                       MB_OK | MB_ICONINFORMATION);
  })) {
    case 0:
      return UsageShown::kNotWritten;
    case kIdTimedOut:
      return UsageShown::kTimedOut;
    default:
      return UsageShown::kShown;
  }
}

std::string Win32Platform::Variable(const char* name) {
  return EnvironmentValue(name);
}

void Win32Platform::WriteWarning(const std::string& line) {
  // A program started from a console or a script has a standard error; one
  // started from Explorer has none, and the warning goes nowhere.
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  // A warning may echo a variable's bytes: their controls are spelled, so
  // that they cannot drive the console.
  const std::string out = SpelledControls(line, false) + "\r\n";
  DWORD written = 0;
  WriteFile(error, out.data(), static_cast<DWORD>(out.size()), &written,
            nullptr);
}

}  // namespace vosperin
