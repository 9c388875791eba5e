/*
 * Turns the bits of a message-box style into a layout of buttons, icon, default button and Escape
 * result, and derives texts from the button captions. LayoutForStyle masks out one bit field at a
 * time and looks the button set up in a table indexed by the lowest four bits. The captions keep
 * their "&" marks; WithoutAccelerator and AcceleratorOf each read them by the same pairing rule,
 * so a change to one needs the same change in the other.
 */
#include "platform/linux/BoxStyle.h"

#include <clocale>
#include <cstring>

namespace vosperin {
namespace {

// Each mask covers one field: 0x4304 splits into button set 4 (Yes, No), no icon, default 3 and
// the Help button.
constexpr std::uint32_t kButtonSetMask = 0x000F;
constexpr std::uint32_t kIconMask = 0x00F0;
constexpr std::uint32_t kDefaultMask = 0x0F00;
constexpr std::uint32_t kModalityMask = 0x3000;
constexpr std::uint32_t kSystemModal = 0x1000;
constexpr std::uint32_t kHelpButton = 0x4000;

struct ButtonCaptions {
  ButtonId id;
  const char* english;
  const char* japanese;
};

constexpr ButtonCaptions kCaptions[] = {
    {kIdOk, "OK", "OK"},
    {kIdCancel, "Cancel", "キャンセル"},
    {kIdAbort, "&Abort", "中止(&A)"},
    {kIdRetry, "&Retry", "再試行(&R)"},
    {kIdIgnore, "&Ignore", "無視(&I)"},
    {kIdYes, "&Yes", "はい(&Y)"},
    {kIdNo, "&No", "いいえ(&N)"},
    {kIdHelp, "Help", "ヘルプ"},
    {kIdTryAgain, "&Try Again", "再試行(&T)"},
    {kIdContinue, "&Continue", "続ける(&C)"},
};

struct ButtonSet {
  std::vector<ButtonId> buttons;
  std::int32_t escape_result;  // 0: Escape ignored, close button disabled.
};

// The button sets 0 to 6, as Windows lays them out.
const ButtonSet kButtonSets[] = {
    {{kIdOk}, kIdOk},
    {{kIdOk, kIdCancel}, kIdCancel},
    {{kIdAbort, kIdRetry, kIdIgnore}, 0},
    {{kIdYes, kIdNo, kIdCancel}, kIdCancel},
    {{kIdYes, kIdNo}, 0},
    {{kIdRetry, kIdCancel}, kIdCancel},
    {{kIdCancel, kIdTryAgain, kIdContinue}, kIdCancel},
};

std::string CaptionOf(ButtonId id, ButtonLanguage language) {
  // Rows are matched by ID, so their order is free; an ID without a row gets an empty caption.
  for (const ButtonCaptions& row : kCaptions)
    if (row.id == id)
      return language == ButtonLanguage::kJapanese ? row.japanese : row.english;
  return std::string();
}

}  // namespace

BoxLayout LayoutForStyle(std::uint32_t style, ButtonLanguage language) {
  BoxLayout layout;
  const std::uint32_t set = style & kButtonSetMask;
  // Keeps the index inside kButtonSets; sets 7 to 15 return the untouched layout, with `valid`
  // false and no buttons.
  if (set >= sizeof kButtonSets / sizeof kButtonSets[0]) return layout;
  layout.valid = true;
  for (ButtonId id : kButtonSets[set].buttons)
    layout.buttons.push_back({id, CaptionOf(id, language)});
  // Help has to be added before the default is checked below, because it counts as a button there.
  if (style & kHelpButton)
    layout.buttons.push_back({kIdHelp, CaptionOf(kIdHelp, language)});
  layout.escape_result = kButtonSets[set].escape_result;

  switch (style & kIconMask) {
    case 0x10:
      layout.icon = BoxIcon::kError;
      break;
    case 0x20:
      layout.icon = BoxIcon::kQuestion;
      break;
    case 0x30:
      layout.icon = BoxIcon::kWarning;
      break;
    case 0x40:
      layout.icon = BoxIcon::kInformation;
      break;
    default:
      layout.icon = BoxIcon::kNone;
      break;
  }

  // A default past the last button leaves the first one the default.
  const std::size_t wanted = (style & kDefaultMask) >> 8;
  // Style 0x4204 wants index 2 of Yes, No, Help and gets Help; 0x204 has no Help, so index 2 is
  // out of range and becomes 0.
  layout.default_index = wanted < layout.buttons.size() ? wanted : 0;
  // Both modality bits are compared, so 0x3000 is not taken for system-modal.
  layout.stays_on_top = (style & kModalityMask) == kSystemModal;
  return layout;
}

std::string WithoutAccelerator(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the mark and copies the next byte unread, so the second "&" of "&&" is kept and does
    // not start a new mark. A lone "&" at the end is copied.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

char AcceleratorOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    // Steps over the second "&" of a pair; otherwise "R&&D" would give 'D'.
    ++i;
  }
  return 0;
}

std::string ClipboardText(const std::string& caption, const std::string& text,
                          const std::vector<BoxButton>& buttons) {
  const std::string dashes = std::string(27, '-') + "\r\n";
  std::string clip =
      dashes + caption + "\r\n" + dashes + text + "\r\n" + dashes;
  for (const BoxButton& button : buttons)
    clip += WithoutAccelerator(button.caption) + "   ";
  clip += "\r\n" + dashes;
  return clip;
}

ButtonLanguage UserButtonLanguage() {
  // The locale in effect, not the variables that asked for it: one that is
  // not installed leaves the program in "C", whose texts are English.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  // Only the first two bytes count, so "ja_JP.UTF-8" matches whatever its region and encoding.
  return messages != nullptr && std::strncmp(messages, "ja", 2) == 0
             ? ButtonLanguage::kJapanese
             : ButtonLanguage::kEnglish;
}

}  // namespace vosperin
