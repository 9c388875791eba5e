// The settings and state of the start-up pass.
#ifndef VOSPERIN_CMDLINE_RUNSETTINGS_H_
#define VOSPERIN_CMDLINE_RUNSETTINGS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/BoxSettings.h"

namespace vosperin {

/// What the caption is derived from when no option gave one.
enum TitleSourceKind : std::uint16_t {
  kTitleFromNameWithoutExtension = 0,
  kTitleFromNameWithExtension = 1,
  kTitleFromFileNameAsPassed = 2,
};

/// How a script learns what happened (VOSPERIN_EXIT): 0 or 1, or the
/// button that closed the box.
enum class ExitStatuses { kZeroOrOne, kButton };

struct RunSettings {
  std::string TextFileName =
      "VOSPERIN.TXT";    ///< As passed; relative to the current directory.
  std::string BoxTitle;  ///< Caption of the message box.
  std::uint16_t TitleSource = kTitleFromNameWithoutExtension;
  std::uint16_t BoxStyle = 0;  ///< Windows message-box style, low 16 bits.
  std::uint16_t BadOption =
      0;  ///< 1 when an argument is neither an option nor last.
  /// The first argument that set BadOption.
  std::string StrayArgument;
  /// The joined text of the file, with its character set; handed over to
  /// the box, which keeps it while it is open.
  EncodedText MessageText;
  /// The text given on the command line (/M=), in the encoding of the
  /// user's bytes, shown instead of a file's; unset: the file's.
  std::optional<std::string> GivenText;

  // Read from the environment once, before the pass, which leaves them as
  // they are (Variables.cc).
  /// What every box of the run is shown with besides its caption, text and
  /// style, which the pass puts in from BoxTitle, MessageText and BoxStyle.
  BoxSettings Box;
  ExitStatuses Exit = ExitStatuses::kZeroOrOne;
  /// The character set the user named for the file; empty: none.
  std::string TextEncoding;
  /// The toolkit's own warnings go to standard error too.
  bool ToolkitMessages = false;
};

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_RUNSETTINGS_H_
