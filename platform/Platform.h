// The one seam between the portable core and the system it runs on.
//
// The core reaches the system only through this interface: the command-line
// arguments, the lead-byte test, the file search, opening, reading and closing
// a file, the application title, the message box, the error dialog, the
// failure report, the usage, the program file's own name, the exit-status
// and timeout settings, and warnings for a script. File operations answer with
// the system error codes of platform/SystemErrors.h. Each platform layer
// (Linux, Win32) implements it once; the unit tests use the recording fake.
#ifndef VOSPERIN_PLATFORM_PLATFORM_H_
#define VOSPERIN_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePages.h"
#include "platform/MessageIds.h"
#include "platform/SystemErrors.h"

namespace vosperin {

/// What the first entry of a file search is.
enum class EntryKind {
  kNone,       ///< The search found nothing.
  kFile,       ///< A file that can be read as a stream of bytes.
  kDirectory,  ///< A directory.
  kDevice,     ///< Anything else (a socket, a disk): never read.
};

/// An open file, as the platform numbers it.
using FileHandle = std::intptr_t;

/// A file's text as the reader joined it, with the character set its
/// reading settled: UTF-8 after a byte-order mark (a UTF-16 or UTF-32 file
/// is handed out as UTF-8), or the set the user named; kUndecided where the
/// bytes alone tell, which the platform decides when it shows them.
struct EncodedText {
  std::string bytes;
  CodePageId code_page = kUndecided;

  /// Gives the bytes' memory back, once what is shown of them (a copy in
  /// another character set) no longer needs them.
  void Release() {
    bytes.clear();
    bytes.shrink_to_fit();
  }
};

/// What ShowMessageBox returns for a box that asks a question where nobody
/// can answer it (no display and no terminal): no Windows button has this
/// ID, and its low 16 bits are not 0, so it is never taken for a box that
/// could not be created.
inline constexpr std::int32_t kNobodyToAsk = -1;

/// What ShowMessageBox returns when its timeout closed the box and no
/// button was pressed: the ID Windows gives a box that timed out.
constexpr std::int32_t kIdTimedOut = 32000;
/// What ShowMessageBox returns when the box was lost while it was up (its
/// terminal went away) and it has no close answer to give: no button was
/// pressed, and the program ends as after an error dialog.
constexpr std::int32_t kIdNoAnswer = 32001;

class Platform {
 public:
  virtual ~Platform() = default;

  /// The arguments after the program path, in order, as the system gives
  /// them: split from the command-line text once (Windows), or argv itself
  /// (Linux). They live as long as the platform.
  virtual const std::vector<std::string>& Arguments() = 0;

  /// True when `byte` starts a two-byte character in the ANSI code page.
  virtual bool IsLeadByte(unsigned char byte) = 0;

  /// True where "/" separates folders as "\\" does (Linux). On Windows a
  /// caption keeps the slash and what comes before it.
  virtual bool SlashSeparatesFolders() = 0;

  /// The bytes of the character that `text` starts with (at least 1 for a
  /// text that is not empty), in the encoding of the user's bytes: 2 for a
  /// lead byte that has a byte after it; a platform whose encoding is UTF-8
  /// answers with the length of a valid sequence, 1 for a stray byte.
  virtual std::size_t CharacterLength(std::string_view text) {
    return text.size() > 1 && IsLeadByte(static_cast<unsigned char>(text[0]))
               ? 2
               : 1;
  }

  /// One of the program's own texts in the user's language, in the encoding
  /// of the user's bytes (the ANSI code page; on Linux the locale's
  /// character set), so that a file name or an argument can be joined to it
  /// and the whole cut on a character boundary (CharacterLength).
  virtual std::string ProgramText(MessageId id) = 0;

  /// The first entry that a search for `name` finds (wildcards in the last
  /// component match as the system's file search matches them).
  virtual EntryKind FindFirstEntry(const std::string& name) = 0;

  /// Opens `name` for reading, sharing it for writing only.
  virtual SystemError OpenTextFile(const std::string& name,
                                   FileHandle* handle) = 0;
  /// Reads up to `size` bytes; `*bytes_read` is 0 at the end of the file.
  /// Raises std::bad_alloc where a stream (a pipe, a terminal, a device)
  /// would give more than its text may take of the memory left.
  virtual SystemError ReadBlock(FileHandle handle, char* buffer,
                                std::size_t size, std::size_t* bytes_read) = 0;
  virtual SystemError CloseTextFile(FileHandle handle) = 0;
  /// The character set of what ReadBlock has handed out of the open file
  /// (EncodedText::code_page), settled by its first bytes or by the user.
  virtual CodePageId TextCodePage(FileHandle handle) = 0;
  /// The size in bytes of the open file as the system reports it, or 0
  /// when it cannot tell (a pipe, a device). Only a hint for the room the
  /// text needs: the file may change while it is read.
  virtual std::uint64_t TextFileSize(FileHandle handle) = 0;
  /// The core is about to write `size` bytes at `room`, the text's buffer
  /// just made. Only a hint: a platform may ready the memory for it (Linux
  /// asks for large pages for a large text). Nothing is done by default.
  virtual void WillFill(char* room, std::size_t size) {
    static_cast<void>(room);
    static_cast<void>(size);
  }

  /// Sets the application window's text: the program's task-bar label.
  virtual void SetApplicationTitle(const char* title) = 0;

  /// Shows the standard message box owned by the application window, with
  /// every other window of the program disabled while it is open. Returns 0
  /// when the box could not be created, else the ID of the button that
  /// closed it (IDOK 1 ... IDCONTINUE 11), or kNobodyToAsk. With
  /// `timeout_seconds` other than 0 the box closes by itself after that
  /// time, whatever its buttons, and returns kIdTimedOut. The text and the
  /// caption hold no NUL (the core cut them at the first, UpToFirstNul);
  /// the text is the platform's from here on, to convert and to free once
  /// it has what the box shows.
  virtual std::int32_t ShowMessageBox(EncodedText text,
                                      std::string_view caption,
                                      std::uint32_t style,
                                      std::uint32_t timeout_seconds) = 0;

  /// Shows the modal error dialog: error icon, `message` word-wrapped with
  /// "&" as accelerator mark, one default-and-cancel button. Returns when it
  /// is closed: true when it closed by itself after `timeout_seconds`
  /// (other than 0), as the message box does.
  virtual bool ShowErrorForm(const char* message, const char* caption,
                             const char* button,
                             std::uint32_t timeout_seconds) = 0;

  /// Shows the failure report: a message box with no owner, error icon and
  /// task modality. Returns when it is closed: true when it closed by
  /// itself after `timeout_seconds` (other than 0).
  virtual bool ShowFailureBox(const char* text, const char* caption,
                              std::uint32_t timeout_seconds) = 0;

  /// The program file's path, in which the part after the last backslash
  /// is the file's name: the full path on Windows. Where backslash does not
  /// separate folders (Linux), the file's name alone.
  virtual std::string ModuleFileName() = 0;

  /// The address the program's code is counted from, so that positions in
  /// the failure report do not depend on where the program was loaded.
  virtual std::uintptr_t ModuleBase() = 0;

  /// How showing the usage went.
  enum class UsageShown {
    kShown,
    kNotWritten,  ///< A full disk, a closed output: said where errors go.
    kTimedOut,    ///< Its box closed by itself after the timeout.
  };

  /// Shows the usage or the version (ASCII, lines ending in LF) where the
  /// system shows a program's help: standard output, or a box, which
  /// closes by itself after `timeout_seconds` unless that is 0.
  virtual UsageShown ShowUsage(const std::string& text,
                               std::uint32_t timeout_seconds) = 0;

  /// True where "--help" and "--version" ask for help, as the system's
  /// programs take them (Linux); "/?" does everywhere.
  virtual bool TakesLongHelpOptions() = 0;

  /// The value of VOSPERIN_EXIT in the environment, empty when it is not
  /// set: how a script asks for the button as the exit status.
  virtual std::string ExitSetting() = 0;

  /// The value of VOSPERIN_TIMEOUT in the environment, empty when it is not
  /// set: how a script asks for a box that closes by itself.
  virtual std::string TimeoutSetting() = 0;

  /// Writes `line` (ASCII, no line end) where a script reads the program's
  /// warnings: standard error, where the program has one.
  virtual void WriteWarning(const std::string& line) = 0;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_PLATFORM_H_
