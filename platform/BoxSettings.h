// The message box's settings as one value: built once by the start-up pass
// from the command line and the environment, handed whole to the platform,
// and drawn by every face (the Windows box, the desktop and terminal boxes,
// standard error). A new setting of the box is a field here, the row that
// sets it (a switch or a variable) and the faces that draw it.
#ifndef VOSPERIN_PLATFORM_BOXSETTINGS_H_
#define VOSPERIN_PLATFORM_BOXSETTINGS_H_

#include <cstdint>
#include <string>

#include "platform/CodePages.h"

namespace vosperin {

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

/// How the box draws its text, beyond what the style says: what only the
/// faces read. A face that cannot draw a setting leaves it.
struct BoxLook {
  /// The text's font family where a face can choose one (VOSPERIN_FONT);
  /// empty: the box's own.
  std::string font_family;
};

struct BoxSettings {
  /// In the encoding of the user's bytes; no NUL.
  std::string caption;
  /// The file's text; no NUL.
  EncodedText text;
  /// The Windows message-box style (buttons, icon, default button,
  /// modality, Help).
  std::uint32_t style = 0;
  /// Other than 0: the box closes by itself after this many seconds
  /// (VOSPERIN_TIMEOUT), as every dialog of the run does.
  std::uint32_t timeout_seconds = 0;
  BoxLook look;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_BOXSETTINGS_H_
