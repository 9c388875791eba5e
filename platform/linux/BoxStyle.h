// What a Windows message-box style asks for, read once from its bits: the
// buttons in Windows order with the ID each returns, the icon, the default
// button, and what Escape and the close button do. The desktop box and the
// terminal box both draw from this one table.
#ifndef VOSPERIN_PLATFORM_LINUX_BOXSTYLE_H_
#define VOSPERIN_PLATFORM_LINUX_BOXSTYLE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace vosperin {

/// Windows button IDs: what the box returns.
enum ButtonId : std::int32_t {
  kIdOk = 1,
  kIdCancel = 2,
  kIdAbort = 3,
  kIdRetry = 4,
  kIdIgnore = 5,
  kIdYes = 6,
  kIdNo = 7,
  kIdHelp = 9,
  kIdTryAgain = 10,
  kIdContinue = 11,
};

enum class BoxIcon { kNone, kError, kQuestion, kWarning, kInformation };

enum class ButtonLanguage { kEnglish, kJapanese };

struct BoxButton {
  ButtonId id;
  std::string caption;  ///< UTF-8; "&" marks the accelerator letter.
};

struct BoxLayout {
  bool valid = false;  ///< False for a button set Windows refuses (7-15).
  std::vector<BoxButton> buttons;  ///< Left to right; Help last.
  BoxIcon icon = BoxIcon::kNone;
  std::size_t default_index = 0;  ///< The button Enter presses.
  /// What Escape and the close button return; 0 when they do nothing (the
  /// close button is then disabled).
  std::int32_t escape_result = 0;
  bool stays_on_top = false;  ///< System-modal.
};

/// Reads a style (its low 16 bits count) the way the Windows message box
/// does.
BoxLayout LayoutForStyle(std::uint32_t style, ButtonLanguage language);

/// A button caption without its "&" marks ("&&" stays as one "&").
std::string WithoutAccelerator(const std::string& caption);

/// The accelerator letter of a caption (the byte after a single "&"), or 0.
char AcceleratorOf(const std::string& caption);

/// What Ctrl+C puts on the clipboard, in the Windows layout: dash lines,
/// caption, text, the buttons each followed by three spaces; CR LF endings.
std::string ClipboardText(const std::string& caption, const std::string& text,
                          const std::vector<BoxButton>& buttons);

/// The language the user reads: that of the messages locale in effect
/// (call setlocale first).
ButtonLanguage UserButtonLanguage();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOXSTYLE_H_
