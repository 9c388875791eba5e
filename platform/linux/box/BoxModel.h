// The box as the Windows message box behaves, whatever draws it: the buttons
// in Windows order with their captions, IDs and accelerator letters, the
// icon, the default button, what Escape, the close button and each key do,
// how the text's lines, control characters and "&" marks read, and what
// Ctrl+C copies. The desktop box and the terminal box draw this model and
// send their keys to it; neither reads a style or a "&" itself. The error
// dialog is the same model with one button.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_BOXMODEL_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_BOXMODEL_H_

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// How the text's lines, control characters and "&" marks read.
#include "encoding/TextRules.h"
#include "platform/MessageIds.h"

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

/// What a screen reader says of the box's icon, UTF-8: both empty with no
/// icon.
struct IconWords {
  std::string meaning;      ///< What the icon means: "Error", "Question".
  std::string description;  ///< What it is: "Icon".
  bool operator==(const IconWords& other) const {
    return meaning == other.meaning && description == other.description;
  }
};

/// The words of `icon`, each program text taken from `text` (UTF-8).
IconWords IconWordsOf(BoxIcon icon,
                      const std::function<std::string(MessageId)>& text);

/// What a button is called, in the Windows message box and in Qt.
struct ButtonWording {
  ButtonId id;
  const char* english;   ///< The Windows box's caption in English.
  const char* japanese;  ///< The Japanese Windows box's caption.
  /// Where Qt's own translations word it: a context and a source text.
  const char* qt_context;
  const char* qt_source;
};

/// One row per button. Qt words most of them as its standard buttons; it
/// has no "Try Again", which Windows words as Retry in many languages
/// (Japanese 再試行), and so that is taken; "Continue" is the wizard's.
inline constexpr ButtonWording kButtonWordings[] = {
    {kIdOk, "OK", "OK", "QPlatformTheme", "OK"},
    {kIdCancel, "Cancel", "キャンセル", "QPlatformTheme", "Cancel"},
    {kIdAbort, "&Abort", "中止(&A)", "QPlatformTheme", "Abort"},
    {kIdRetry, "&Retry", "再試行(&R)", "QPlatformTheme", "Retry"},
    {kIdIgnore, "&Ignore", "無視(&I)", "QPlatformTheme", "Ignore"},
    {kIdYes, "&Yes", "はい(&Y)", "QPlatformTheme", "&Yes"},
    {kIdNo, "&No", "いいえ(&N)", "QPlatformTheme", "&No"},
    {kIdHelp, "Help", "ヘルプ", "QPlatformTheme", "Help"},
    {kIdTryAgain, "&Try Again", "再試行(&T)", "QPlatformTheme", "Retry"},
    {kIdContinue, "&Continue", "続ける(&C)", "QWizard", "Continue"},
};

/// Each button's caption, UTF-8, "&" marking its accelerator letter.
using ButtonCaptions = std::map<ButtonId, std::string>;

/// The captions of the Windows message box in `language`.
ButtonCaptions CaptionsIn(ButtonLanguage language);

struct BoxButton {
  ButtonId id;
  std::string caption;  ///< UTF-8; "&" marks the accelerator letter.
  /// The upper-case ASCII letter that presses the button (its accelerator),
  /// or 0. A button without a "&" in its caption (OK, Cancel, Help) has no
  /// letter: the Windows box presses a button only by its underlined one.
  char letter = 0;
};

/// The keys that move the focus from button to button.
enum class FocusKey { kLeft, kRight, kUp, kDown, kTab, kShiftTab };

/// How the box's text reads.
enum class TextRule {
  /// The message box: "&" is an ordinary character, lines wrap at the
  /// box's width.
  kMessage,
  /// The error dialog's label: "&" marks an accelerator, lines break at
  /// half the screen's width.
  kLabel,
};

struct BoxModel {
  bool valid = false;  ///< False for a button set Windows refuses (7-15).
  std::vector<BoxButton> buttons;  ///< Left to right; Help last.
  BoxIcon icon = BoxIcon::kNone;
  /// The icon's words: English as the model is built; the platform puts in
  /// the user's.
  IconWords icon_words;
  std::size_t default_index = 0;  ///< The button Enter presses.
  /// What Escape and the close button return; 0 when they do nothing (the
  /// close button is then disabled).
  std::int32_t escape_result = 0;
  bool stays_on_top = false;  ///< System-modal.
  TextRule text_rule = TextRule::kMessage;

  /// What pressing button `index` returns: its ID, or 0 when the box stays
  /// open (Help asks the owner for help and never closes the box).
  std::int32_t ResultOf(std::size_t index) const;

  /// The button that has the focus after `key` is pressed on button
  /// `focused`. As in the Windows message box the focus goes round the
  /// buttons: Left, Up and Shift+Tab to the one before, Right, Down and Tab
  /// to the one after, from either end to the other. The text never takes
  /// it.
  std::size_t FocusAfter(std::size_t focused, FocusKey key) const;

  /// The button that typing `key` presses (its letter, in either case, with
  /// or without Alt), or `buttons.size()` when it presses none.
  std::size_t ButtonForKey(char32_t key) const;

  /// What Ctrl+C puts on the clipboard, in the Windows layout: dash lines,
  /// caption, text, the buttons each followed by three spaces; CR LF
  /// endings.
  std::string ClipboardText(const std::string& caption,
                            std::string_view text) const;
};

/// Reads a style (its low 16 bits count) the way the Windows message box
/// does.
BoxModel MessageBoxModel(std::uint32_t style, ButtonLanguage language);

/// The same with the buttons captioned from `captions` (English where one
/// is missing). A button that has a letter in Windows (Abort, Retry,
/// Ignore, Yes, No, Try Again, Continue) keeps one: where its caption marks
/// none, the first ASCII letter of it that no other button of the box
/// uses is marked.
BoxModel MessageBoxModel(std::uint32_t style, const ButtonCaptions& captions);

/// The error dialog: error icon, the message read as a label, one button
/// captioned `button` that is both the default and the cancel button.
BoxModel ErrorFormModel(const std::string& button);

/// The failure report: the message box with the error icon, OK, task
/// modality.
BoxModel FailureBoxModel(ButtonLanguage language);
BoxModel FailureBoxModel(const ButtonCaptions& captions);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_BOXMODEL_H_
