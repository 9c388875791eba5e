// The platform on Windows: the Win32 API in its ANSI forms, so that every
// text stays a byte string in the system's ANSI code page. Only what the
// ANSI code page cannot show goes through the wide forms: a file's text in
// another character set.
#ifndef VOSPERIN_PLATFORM_WIN32_WIN32PLATFORM_H_
#define VOSPERIN_PLATFORM_WIN32_WIN32PLATFORM_H_

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "encoding/FileText.h"
#include "encoding/TextEncoding.h"
#include "platform/Platform.h"
#include "platform/win32/ApplicationWindow.h"
#include "platform/win32/WideText.h"

namespace vosperin {

/// The application's title before the program sets one, from the program
/// file's full path: the part after the last backslash (lead bytes step
/// over the byte after them), converted from the OEM to the ANSI character
/// set, cut before its first dot, every byte after the first in lower case.
std::string ProgramFileTitle(const std::string& module_path);

/// Disables every visible and enabled top-level window of the calling
/// thread and returns them.
std::vector<HWND> DisableThreadWindows();

/// Enables again those of `windows` that still exist.
void EnableWindowsThatExist(const std::vector<HWND>& windows);

class Win32Platform : public Platform {
 public:
  /// Creates the application window, titled with the program file's name.
  /// `arguments` are those of the command line, split once as the program
  /// starts.
  Win32Platform(HINSTANCE instance, std::vector<std::string> arguments);

  const std::vector<std::string>& Arguments() override { return arguments_; }
  bool IsLeadByte(unsigned char byte) override;
  bool SlashSeparatesFolders() override { return false; }
  std::string ProgramText(MessageId id) override;
  EntryKind FindFirstEntry(const std::string& name) override;
  SystemError OpenTextFile(const std::string& name,
                           FileHandle* handle) override;
  std::uint64_t TextFileSize(FileHandle handle) override;
  SystemError ReadBlock(FileHandle handle, char* buffer, std::size_t size,
                        std::size_t* bytes_read) override;
  SystemError CloseTextFile(FileHandle handle) override;
  CodePageId TextCodePage(FileHandle handle) override;
  void NameTextEncoding(const std::string& name) override;
  void SetApplicationTitle(const char* title) override;
  /// The system ends nothing by itself when a box is lost: each box
  /// returns, and the program ends as after its answer.
  void SetUpBoxes(BoxesOfTheRun) override {}
  std::int32_t ShowMessageBox(BoxSettings box) override;
  bool ShowErrorForm(const char* message, const char* caption,
                     const char* button,
                     std::uint32_t timeout_seconds) override;
  bool ShowFailureBox(const char* text, const char* caption,
                      std::uint32_t timeout_seconds) override;
  std::string ModuleFileName() override;
  std::uintptr_t ModuleBase() override;
  UsageShown ShowUsage(const std::string& text,
                       std::uint32_t timeout_seconds) override;
  bool TakesLongHelpOptions() override { return false; }
  std::string Variable(const char* name) override;
  void WriteWarning(const std::string& line) override;

 private:
  ApplicationWindow application_window_;
  std::vector<std::string> arguments_;

  // The files open for reading, in the encoding the user named, if any.
  TextFiles text_files_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_WIN32PLATFORM_H_
