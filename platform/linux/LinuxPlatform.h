// The platform on Linux: the arguments from argv, the code page from the
// locale, files through POSIX calls, and boxes through the backend chosen
// when the first box is asked for (help and the version need none, so they
// never load the desktop toolkit).
#ifndef VOSPERIN_PLATFORM_LINUX_LINUXPLATFORM_H_
#define VOSPERIN_PLATFORM_LINUX_LINUXPLATFORM_H_

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "encoding/FileText.h"
#include "encoding/TextEncoding.h"
#include "platform/Platform.h"
#include "platform/linux/CodePage.h"
#include "platform/linux/FileEncoding.h"
#include "platform/linux/StandardError.h"
#include "platform/linux/box/BoxBackend.h"

namespace vosperin {

/// The arguments in `argv` (program name first): the shell has already
/// split and unquoted them, so each element is one argument with every byte
/// it holds, quotes included. An empty element stands for nothing, as an
/// empty pair of quotes does on a Windows command line.
std::vector<std::string> ArgumentsFromArgv(std::vector<std::string> argv);

/// A Unix text file ends its last line with LF, which the reader keeps
/// before the CR LF it ends every line with: on Linux that LF ends the line,
/// and the CR LF after it, which would make an empty last line, is dropped.
void DropUnixLastLineEnd(std::string& text);

/// The path the system opens for the file name `name`: standard input for
/// "-", else the name itself.
const std::string& PathOf(const std::string& name);

/// Windows error code for an errno value.
SystemError WindowsErrorOf(int error_number);

/// True when `pattern` (with "*" and "?") matches `name` as a file search
/// does.
bool WildcardMatches(std::string_view pattern, std::string_view name);

class LinuxPlatform : public Platform {
 public:
  /// Chooses the box backend; called once, when it is first needed, with
  /// whether the toolkit may say what it has to say on standard error.
  using BackendChooser =
      std::function<std::unique_ptr<BoxBackend>(bool toolkit_messages)>;

  /// `argv` holds the program name first.
  LinuxPlatform(std::vector<std::string> argv, CodePageId code_page,
                BackendChooser choose_backend);
  /// The same with the backend chosen already.
  LinuxPlatform(std::vector<std::string> argv, CodePageId code_page,
                std::unique_ptr<BoxBackend> backend);

  const std::vector<std::string>& Arguments() override { return arguments_; }
  bool IsLeadByte(unsigned char byte) override {
    return IsLeadByteIn(code_page_, byte);
  }
  bool SlashSeparatesFolders() override { return true; }
  std::size_t CharacterLength(std::string_view text) override;
  std::string ProgramText(MessageId id) override;
  EntryKind FindFirstEntry(const std::string& name) override;
  SystemError OpenTextFile(const std::string& name,
                           FileHandle* handle) override;
  std::uint64_t TextFileSize(FileHandle handle) override;
  void WillFill(char* room, std::size_t size) override;
  SystemError ReadBlock(FileHandle handle, char* buffer, std::size_t size,
                        std::size_t* bytes_read) override;
  SystemError CloseTextFile(FileHandle handle) override;
  CodePageId TextCodePage(FileHandle handle) override;
  void NameTextEncoding(const std::string& name) override;
  void SetApplicationTitle(const char* title) override;
  void SetUpBoxes(BoxesOfTheRun boxes) override;
  std::int32_t ShowMessageBox(BoxSettings settings) override;
  bool ShowErrorForm(const char* message, const char* caption,
                     const char* button,
                     std::uint32_t timeout_seconds) override;
  bool ShowFailureBox(const char* text, const char* caption,
                      std::uint32_t timeout_seconds) override;
  std::string ModuleFileName() override;
  std::uintptr_t ModuleBase() override;
  UsageShown ShowUsage(const std::string& text,
                       std::uint32_t timeout_seconds) override;
  bool TakesLongHelpOptions() override { return true; }
  std::string Variable(const char* name) override;
  void WriteWarning(const std::string& line) override;

 private:
  std::string Shown(std::string_view bytes) const {
    return CodePageToUtf8(bytes, code_page_);
  }
  // The backend, chosen on first use and then set up.
  BoxBackend& Backend();
  // Gives the backend the title and how a lost box ends the program.
  void SetUpBackend();
  // An error dialog's or the failure report's request, its texts in the
  // locale's character set; the caller puts in the UTF-8 text.
  BoxRequest DialogRequest(const char* text, const char* caption,
                           BoxModel model, std::uint32_t timeout_seconds) const;
  std::vector<std::string> arguments_;
  CodePageId code_page_;
  // The legacy code page of the locale's language, a candidate for a
  // file's text beside the locale's own.
  CodePageId language_code_page_;
  BackendChooser choose_backend_;
  std::unique_ptr<BoxBackend> backend_;
  std::string title_;  ///< The application title, UTF-8.
  BoxesOfTheRun boxes_of_the_run_;

  // The bytes each open stream (not a regular file) may still hand over
  // before its text takes more memory than the program may have.
  std::map<FileHandle, std::uint64_t> stream_room_;

  // The files open for reading, in the encoding the user named, if any.
  TextFiles text_files_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_LINUXPLATFORM_H_
