// A platform that records what the program asked of it, for the unit tests,
// a piece for each part of the seam. Files live in a map; boxes, dialogs and
// titles are kept in public vectors, so a test reads "the dialog shown was
// ...".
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
  std::string font_family;
};

struct ShownErrorForm {
  std::string message, caption, button;
  std::uint32_t timeout_seconds = 0;
};

struct ShownFailure {
  std::string text, caption;
  std::uint32_t timeout_seconds = 0;
};

/// The files: a map of names to contents, and what was searched, opened
/// and read.
class FakeFiles : public virtual FileSystem {
 public:
  // Set up by the test.
  std::map<std::string, FakeFile> files;

  // Recorded.
  std::vector<std::string> searches;
  std::vector<std::string> opened;
  std::vector<std::string> named_encodings;  ///< NameTextEncoding's names.
  int blocks_read = 0;
  int open_handles = 0;

  EntryKind FindFirstEntry(const std::string& name) override;
  void NameTextEncoding(const std::string& name) override {
    named_encodings.push_back(name);
  }
  SystemError OpenTextFile(const std::string& name,
                           FileHandle* handle) override;
  std::uint64_t TextFileSize(FileHandle handle) override;
  SystemError ReadBlock(FileHandle handle, char* buffer, std::size_t size,
                        std::size_t* bytes_read) override;
  SystemError CloseTextFile(FileHandle handle) override;
  CodePageId TextCodePage(FileHandle handle) override;

 private:
  struct OpenFile {
    const FakeFile* file;
    std::size_t position;
    bool failed_once;
  };
  std::map<FileHandle, OpenFile> handles_;
  FileHandle next_handle_ = 1;
};

/// The user's bytes in code page 932 or in a set with no lead bytes, and
/// the program's texts in Japanese.
class FakeTexts : public virtual Texts {
 public:
  bool code_page_932 = true;  ///< Lead bytes 0x81-0x9F, 0xE0-0xFC; else none.
  bool slash_separates = false;  ///< As on Windows; true as on Linux.
  /// Texts of another language, where a test gives them.
  std::map<MessageId, std::string> program_texts;

  bool IsLeadByte(unsigned char byte) override;
  bool SlashSeparatesFolders() override { return slash_separates; }
  /// The Japanese text, as a Japanese Windows shows it, unless the test
  /// gave another.
  std::string ProgramText(MessageId id) override {
    const auto given = program_texts.find(id);
    return given != program_texts.end() ? given->second
                                        : std::string(JapaneseText(id));
  }
};

/// The arguments and the variables a test sets, and the warnings written.
class FakeEnvironment : public virtual Environment {
 public:
  // Set up by the test.
  /// The arguments after the program path (SplitArguments of a Windows
  /// command line, or argv as Linux passes it).
  std::vector<std::string> arguments;
  /// The environment's variables that are set (VOSPERIN_EXIT, ...).
  std::map<std::string, std::string> variables;
  std::string module_file_name = "C:\\Program Files\\Vosperin\\VOSPERIN.EXE";
  std::uintptr_t module_base = 0x400000;
  bool long_help_options = false;

  // Recorded.
  std::vector<std::string> warnings;

  const std::vector<std::string>& Arguments() override;
  std::string Variable(const char* name) override {
    const auto found = variables.find(name);
    return found == variables.end() ? std::string() : found->second;
  }
  bool TakesLongHelpOptions() override { return long_help_options; }
  void WriteWarning(const std::string& line) override {
    warnings.push_back(line);
  }
  std::string ModuleFileName() override { return module_file_name; }
  std::uintptr_t ModuleBase() override { return module_base; }
};

/// The boxes, dialogs, titles and usages shown, and the answers a test
/// gives them.
class FakeBoxes : public virtual Boxes {
 public:
  // Set up by the test.
  std::int32_t box_result = 1;  ///< IDOK.
  /// The error dialogs, the failure report and the usage's box close by
  /// themselves, as after their timeout.
  bool dialogs_time_out = false;
  bool usage_written = true;  ///< False: the usage's output fails.

  // Recorded.
  std::vector<std::string> titles;
  std::vector<ShownBox> boxes;
  std::vector<ShownErrorForm> error_forms;
  std::vector<ShownFailure> failures;
  std::vector<std::string> usages;
  std::vector<std::uint32_t> usage_timeouts;
  std::vector<BoxesOfTheRun> boxes_set_up;

  void SetApplicationTitle(const char* title) override {
    titles.push_back(title);
  }
  void SetUpBoxes(BoxesOfTheRun statuses) override {
    boxes_set_up.push_back(std::move(statuses));
  }
  std::int32_t ShowMessageBox(BoxSettings box) override {
    boxes.push_back({std::move(box.text.bytes), std::move(box.caption),
                     box.style, box.timeout_seconds, box.text.code_page,
                     std::move(box.look.font_family)});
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
  UsageShown ShowUsage(const std::string& text,
                       std::uint32_t timeout_seconds) override {
    usages.push_back(text);
    usage_timeouts.push_back(timeout_seconds);
    if (!usage_written) return UsageShown::kNotWritten;
    return dialogs_time_out ? UsageShown::kTimedOut : UsageShown::kShown;
  }
};

/// The whole platform, a piece for each part of the seam.
class FakePlatform : public Platform,
                     public FakeFiles,
                     public FakeTexts,
                     public FakeEnvironment,
                     public FakeBoxes {};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_FAKE_FAKEPLATFORM_H_
