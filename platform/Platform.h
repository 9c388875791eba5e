// The one seam between the portable core and the system it runs on, cut by
// capability: the files (FileSystem), the user's bytes and the program's
// texts in them (Texts), what the program was started with and where it
// reports (Environment), and the boxes (Boxes). A part of the core asks for
// the interface it uses; Platform is all four, which each layer (Linux,
// Win32) implements once, and the unit tests' recording fake piece by piece.
// File operations answer with the system error codes of
// platform/SystemErrors.h.
#ifndef VOSPERIN_PLATFORM_PLATFORM_H_
#define VOSPERIN_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BoxSettings.h"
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

/// The text file: the search, opening, reading and closing.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// The first entry that a search for `name` finds (wildcards in the last
  /// component match as the system's file search matches them).
  virtual EntryKind FindFirstEntry(const std::string& name) = 0;

  /// The character set the user named for every file (its name as given;
  /// empty: none), before the first file is opened. A name the system does
  /// not know is said where warnings go, and each file's set is then
  /// decided from its bytes.
  virtual void NameTextEncoding(const std::string& name) = 0;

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
};

/// The user's bytes (arguments, file names, captions) and the program's own
/// texts, in one encoding: the ANSI code page, or the locale's on Linux.
class Texts {
 public:
  virtual ~Texts() = default;

  /// True when `byte` starts a two-byte character in the ANSI code page.
  virtual bool IsLeadByte(unsigned char byte) = 0;

  /// The bytes of the character that `text` starts with (at least 1 for a
  /// text that is not empty), in the encoding of the user's bytes: 2 for a
  /// lead byte that has a byte after it; a platform whose encoding is UTF-8
  /// answers with the length of a valid sequence, 1 for a stray byte.
  virtual std::size_t CharacterLength(std::string_view text) {
    return text.size() > 1 && IsLeadByte(static_cast<unsigned char>(text[0]))
               ? 2
               : 1;
  }

  /// True where "/" separates folders as "\\" does (Linux). On Windows a
  /// caption keeps the slash and what comes before it.
  virtual bool SlashSeparatesFolders() = 0;

  /// One of the program's own texts in the user's language, in the encoding
  /// of the user's bytes, so that a file name or an argument can be joined
  /// to it and the whole cut on a character boundary (CharacterLength).
  virtual std::string ProgramText(MessageId id) = 0;
};

/// What the program was started with, and where it says what a script
/// should know.
class Environment {
 public:
  virtual ~Environment() = default;

  /// The arguments after the program path, in order: split from the
  /// command-line text once (Windows), or argv itself (Linux). They live
  /// as long as the platform.
  virtual const std::vector<std::string>& Arguments() = 0;

  /// The value of the environment variable `name`, empty when it is not
  /// set.
  virtual std::string Variable(const char* name) = 0;

  /// True where "--help" and "--version" ask for help, as the system's
  /// programs take them (Linux); "/?" does everywhere.
  virtual bool TakesLongHelpOptions() = 0;

  /// Writes `line` (no line end; the user's bytes in it spelled as the
  /// platform spells them) where a script reads the program's warnings:
  /// standard error, where the program has one.
  virtual void WriteWarning(const std::string& line) = 0;

  /// The program file's path, in which the part after the last backslash
  /// is the file's name: the full path on Windows. Where backslash does not
  /// separate folders (Linux), the file's name alone.
  virtual std::string ModuleFileName() = 0;

  /// The address the program's code is counted from, so that positions in
  /// the failure report do not depend on where the program was loaded.
  virtual std::uintptr_t ModuleBase() = 0;
};

/// What holds for every box of the run, from the environment: how the
/// process ends when a box is lost while it is up and the system ends the
/// process itself (its display goes away, another program destroys its
/// window), and whether the toolkit may say what it has to say.
struct BoxesOfTheRun {
  /// The status for the box's answer (0 for none: an error dialog;
  /// kIdNoAnswer: a box with no close answer).
  std::function<int(std::int32_t answer)> after_box = [](std::int32_t) {
    return 0;
  };
  /// The status after the failure report.
  int after_failure = 1;
  /// The toolkit's own warnings go to standard error too (VOSPERIN_DEBUG);
  /// else only the program's own lines do.
  bool toolkit_messages = false;
};

/// The application window's title, the message box, the error dialog, the
/// failure report and the usage.
class Boxes {
 public:
  virtual ~Boxes() = default;

  /// Sets the application window's text: the program's task-bar label.
  virtual void SetApplicationTitle(const char* title) = 0;

  /// What holds for every box of the run, given once before any box is
  /// shown.
  virtual void SetUpBoxes(BoxesOfTheRun boxes) = 0;

  /// Shows the standard message box owned by the application window, with
  /// every other window of the program disabled while it is open. Returns 0
  /// when the box could not be created, else the ID of the button that
  /// closed it (IDOK 1 ... IDCONTINUE 11), or kNobodyToAsk. With a timeout
  /// other than 0 the box closes by itself after that time, whatever its
  /// buttons, and returns kIdTimedOut. The text and the caption hold no NUL
  /// (the core cut them at the first, UpToFirstNul); the text is the
  /// platform's from here on, to convert and to free once it has what the
  /// box shows.
  virtual std::int32_t ShowMessageBox(BoxSettings box) = 0;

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
};

/// The whole seam. The pieces are virtual bases, so that the fake can be
/// put together from a piece for each.
class Platform : public virtual FileSystem,
                 public virtual Texts,
                 public virtual Environment,
                 public virtual Boxes {};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_PLATFORM_H_
