// A platform that records what the program asked of it, for the unit tests.
// Files live in a map; boxes, dialogs and titles are kept in public vectors,
// so a test reads "the dialog shown was ...".
#ifndef VOSPERIN_PLATFORM_FAKE_FAKEPLATFORM_H_
#define VOSPERIN_PLATFORM_FAKE_FAKEPLATFORM_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Platform.h"

namespace vosperin {

/// The program's texts in Japanese, in code page 932: the bytes the fake
/// answers with, so that a test reads "the dialog shown was ...".
std::string_view JapaneseText(MessageId id);

struct FakeFile {
  EntryKind kind = EntryKind::kFile;
  std::string contents;
  SystemError open_error = kNoError;
  SystemError read_error = kNoError;  ///< Returned by the first read.
  SystemError close_error = kNoError;
  /// What TextFileSize reports, when not the size of `contents`.
  std::optional<std::uint64_t> reported_size = std::nullopt;
  /// What TextCodePage reports: the set the file's reading settled.
  CodePageId code_page = kUndecided;
};

struct ShownBox {
  std::string text, caption;
  std::uint32_t style;
  std::uint32_t timeout_seconds = 0;
  CodePageId code_page = kUndecided;  ///< The text's, as the reader said.
};

struct ShownErrorForm {
  std::string message, caption, button;
  std::uint32_t timeout_seconds = 0;
};

struct ShownFailure {
  std::string text, caption;
  std::uint32_t timeout_seconds = 0;
};

class FakePlatform : public Platform {
 public:
  // Set up by the test.
  /// The arguments after the program path (SplitArguments of a Windows
  /// command line, or argv as Linux passes it).
  std::vector<std::string> arguments;
  bool code_page_932 = true;     ///< Lead bytes as in 932; else none.
  bool slash_separates = false;  ///< As on Windows; true as on Linux.
  std::map<std::string, FakeFile> files;
  std::int32_t box_result = 1;  ///< IDOK.
  /// The error dialogs, the failure report and the usage's box close by
  /// themselves, as after their timeout.
  bool dialogs_time_out = false;
  std::string module_file_name = "C:\\Program Files\\Vosperin\\VOSPERIN.EXE";
  std::uintptr_t module_base = 0x400000;
  bool long_help_options = false;
  bool usage_written = true;    ///< False: the usage's output fails.
  std::string exit_setting;     ///< VOSPERIN_EXIT.
  std::string timeout_setting;  ///< VOSPERIN_TIMEOUT.

  // Recorded.
  std::vector<std::string> titles;
  std::vector<ShownBox> boxes;
  std::vector<ShownErrorForm> error_forms;
  std::vector<ShownFailure> failures;
  std::vector<std::string> searches;
  std::vector<std::string> opened;
  std::vector<std::string> usages;
  std::vector<std::uint32_t> usage_timeouts;
  std::vector<std::string> warnings;
  int blocks_read = 0;
  int open_handles = 0;

  const std::vector<std::string>& Arguments() override;
  bool IsLeadByte(unsigned char byte) override;
  bool SlashSeparatesFolders() override { return slash_separates; }
  /// The Japanese text, as a Japanese Windows shows it.
  std::string ProgramText(MessageId id) override {
    return std::string(JapaneseText(id));
  }
  EntryKind FindFirstEntry(const std::string& name) override;
  SystemError OpenTextFile(const std::string& name,
                           FileHandle* handle) override;
  std::uint64_t TextFileSize(FileHandle handle) override;
  SystemError ReadBlock(FileHandle handle, char* buffer, std::size_t size,
                        std::size_t* bytes_read) override;
  SystemError CloseTextFile(FileHandle handle) override;
  CodePageId TextCodePage(FileHandle handle) override;
  void SetApplicationTitle(const char* title) override {
    titles.push_back(title);
  }
  std::int32_t ShowMessageBox(EncodedText text, std::string_view caption,
                              std::uint32_t style,
                              std::uint32_t timeout_seconds) override {
    boxes.push_back({std::move(text.bytes), std::string(caption), style,
                     timeout_seconds, text.code_page});
    return box_result;
  }
  bool ShowErrorForm(const char* message, const char* caption,
                     const char* button,
                     std::uint32_t timeout_seconds) override {
    error_forms.push_back({message, caption, button, timeout_seconds});
    return dialogs_time_out;
  }
  bool ShowFailureBox(const char* text, const char* caption,
                      std::uint32_t timeout_seconds) override {
    failures.push_back({text, caption, timeout_seconds});
    return dialogs_time_out;
  }
  std::string ModuleFileName() override { return module_file_name; }
  std::uintptr_t ModuleBase() override { return module_base; }
  UsageShown ShowUsage(const std::string& text,
                       std::uint32_t timeout_seconds) override {
    usages.push_back(text);
    usage_timeouts.push_back(timeout_seconds);
    if (!usage_written) return UsageShown::kNotWritten;
    return dialogs_time_out ? UsageShown::kTimedOut : UsageShown::kShown;
  }
  bool TakesLongHelpOptions() override { return long_help_options; }
  std::string ExitSetting() override { return exit_setting; }
  std::string TimeoutSetting() override { return timeout_setting; }
  void WriteWarning(const std::string& line) override {
    warnings.push_back(line);
  }

 private:
  struct OpenFile {
    const FakeFile* file;
    std::size_t position;
    bool failed_once;
  };
  std::map<FileHandle, OpenFile> handles_;
  FileHandle next_handle_ = 1;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_FAKE_FAKEPLATFORM_H_
