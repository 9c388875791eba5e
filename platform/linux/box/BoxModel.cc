/*
 * Turns a Windows message box style and a set of button captions into a BoxModel, and tells of a
 * built model which button a key means, where the focus goes and what the box returns. Building
 * runs from the style's bits through the tables of button sets and icons. Captions are read for
 * their "&" letters as the buttons are made, and free letters are given out only once the whole
 * row is there. Button indexes tie the queries together: ButtonForKey gives buttons.size() for no
 * match, which ResultOf turns into 0.
 */
#include "platform/linux/box/BoxModel.h"

#include <cctype>

namespace vosperin {
namespace {

constexpr std::uint32_t kButtonSetMask = 0x000F;
constexpr std::uint32_t kIconMask = 0x00F0;
constexpr std::uint32_t kDefaultMask = 0x0F00;
constexpr std::uint32_t kModalityMask = 0x3000;
constexpr std::uint32_t kSystemModal = 0x1000;
constexpr std::uint32_t kHelpButton = 0x4000;
// What the failure report asks for: error icon, OK, task-modal.
constexpr std::uint32_t kFailureStyle = 0x2010;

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

struct IconRow {
  std::uint32_t style;  // The style's icon bits.
  BoxIcon icon;
  MessageId meaning;  // What a screen reader says it means.
};

// The icons a style names; any other icon bits draw none.
constexpr IconRow kIcons[] = {
    {0x10, BoxIcon::kError, SErrorMeaning},
    {0x20, BoxIcon::kQuestion, SQuestionMeaning},
    {0x30, BoxIcon::kWarning, SWarningMeaning},
    {0x40, BoxIcon::kInformation, SInformationMeaning},
};

// A caption in the map wins even when it is empty; an id the map lacks gets the built-in English
// wording. MarkFreeLetters passes an empty map to reach that wording.
std::string CaptionOf(ButtonId id, const ButtonCaptions& captions) {
  const auto found = captions.find(id);
  if (found != captions.end()) return found->second;
  for (const ButtonWording& row : kButtonWordings)
    if (row.id == id) return row.english;
  return std::string();
}

// The letter a single "&" of `caption` marks, in upper case, or 0.
char LetterOf(const std::string& caption) {
  ShownCharacters characters(caption, AmpersandRule::kAccelerator);
  for (ShownCharacter shown; characters.Next(shown);) {
    if (!shown.underlined) continue;
    const unsigned char c = static_cast<unsigned char>(caption[shown.at]);
    // The first mark decides: on an ASCII letter or digit it gives the letter, on anything else 0,
    // with no look at later marks.
    return std::isalnum(c) && c < 0x80 ? static_cast<char>(std::toupper(c)) : 0;
  }
  return 0;
}

BoxButton ButtonOf(ButtonId id, std::string caption) {
  // Read before the move below, which leaves `caption` with no dependable contents.
  const char letter = LetterOf(caption);
  return {id, std::move(caption), letter};
}

// A button Windows gives a letter to, captioned without one, gets the first
// ASCII letter of its caption that no button of the box uses.
void MarkFreeLetters(std::vector<BoxButton>& buttons) {
  // Looks at the whole row, so a letter marked further right is taken too.
  const auto taken = [&](char letter) {
    for (const BoxButton& button : buttons)
      if (button.letter == letter) return true;
    return false;
  };
  for (BoxButton& button : buttons) {
    if (button.letter != 0 || LetterOf(CaptionOf(button.id, {})) == 0) continue;
    // With "Stop" and "Step" both unmarked, the first becomes "&Stop" and the second, S being
    // taken, "S&tep". When no letter is free, the caption stays unmarked and the letter 0.
    for (std::size_t i = 0; i < button.caption.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(button.caption[i]);
      if (c >= 0x80 || !std::isalpha(c) || taken(std::toupper(c))) continue;
      button.caption.insert(i, 1, '&');
      button.letter = static_cast<char>(std::toupper(c));
      break;
    }
  }
}

}  // namespace

std::int32_t BoxModel::ResultOf(std::size_t index) const {
  // Help gives 0 because it is no answer to the box.
  if (index >= buttons.size() || buttons[index].id == kIdHelp) return 0;
  return buttons[index].id;
}

std::size_t BoxModel::FocusAfter(std::size_t focused, FocusKey key) const {
  const std::size_t count = buttons.size();
  if (count == 0) return 0;
  switch (key) {
    case FocusKey::kLeft:
    case FocusKey::kUp:
    case FocusKey::kShiftTab:
      // `count` is added first because the index is unsigned: from button 0 of 3, (0 + 3 - 1) % 3
      // is 2, the last one.
      return (focused + count - 1) % count;
    case FocusKey::kRight:
    case FocusKey::kDown:
    case FocusKey::kTab:
      break;
  }
  return (focused + 1) % count;
}

std::size_t BoxModel::ButtonForKey(char32_t key) const {
  // Must come before the narrowing: U+0159 cut to one byte is 0x59, "Y", and would press a button
  // marked Y.
  if (key >= 0x80) return buttons.size();
  const char upper =
      static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  // A button without a letter holds 0, so the test against 0 keeps key 0 from choosing it.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].letter != 0 && buttons[i].letter == upper) return i;
  return buttons.size();
}

std::string BoxModel::ClipboardText(const std::string& caption,
                                    std::string_view text) const {
  const std::string dashes = std::string(27, '-') + "\r\n";
  std::string clip = dashes + caption + "\r\n" + dashes;
  clip.append(text);
  clip += "\r\n" + dashes;
  for (const BoxButton& button : buttons)
    clip += WithoutAccelerator(button.caption) + "   ";
  clip += "\r\n" + dashes;
  return clip;
}

IconWords IconWordsOf(BoxIcon icon,
                      const std::function<std::string(MessageId)>& text) {
  for (const IconRow& row : kIcons)
    if (row.icon == icon)
      return IconWords{text(row.meaning), text(SIconDescription)};
  return IconWords();
}

ButtonCaptions CaptionsIn(ButtonLanguage language) {
  ButtonCaptions captions;
  for (const ButtonWording& row : kButtonWordings)
    captions[row.id] =
        language == ButtonLanguage::kJapanese ? row.japanese : row.english;
  return captions;
}

BoxModel MessageBoxModel(std::uint32_t style, ButtonLanguage language) {
  return MessageBoxModel(style, CaptionsIn(language));
}

BoxModel MessageBoxModel(std::uint32_t style, const ButtonCaptions& captions) {
  BoxModel layout;
  const std::uint32_t set = style & kButtonSetMask;
  // The table has seven rows, so 7 to 15 leave here with no buttons and `valid` not set.
  if (set >= sizeof kButtonSets / sizeof kButtonSets[0]) return layout;
  layout.valid = true;
  for (ButtonId id : kButtonSets[set].buttons)
    layout.buttons.push_back(ButtonOf(id, CaptionOf(id, captions)));
  if (style & kHelpButton)
    layout.buttons.push_back(ButtonOf(kIdHelp, CaptionOf(kIdHelp, captions)));
  // Help has to be in the row by now, so that its letter counts as taken.
  MarkFreeLetters(layout.buttons);
  layout.escape_result = kButtonSets[set].escape_result;

  layout.icon = BoxIcon::kNone;
  for (const IconRow& row : kIcons)
    if (row.style == (style & kIconMask)) layout.icon = row.icon;
  layout.icon_words = IconWordsOf(layout.icon, EnglishText);

  // A default past the last button leaves the first one the default.
  const std::size_t wanted = (style & kDefaultMask) >> 8;
  // Help counts as a button here: 0x4204 (Yes, No, Help) wants index 2, Help, while 0x204 has only
  // two buttons and falls back to 0.
  layout.default_index = wanted < layout.buttons.size() ? wanted : 0;
  layout.stays_on_top = (style & kModalityMask) == kSystemModal;
  return layout;
}

BoxModel ErrorFormModel(const std::string& button) {
  BoxModel model;
  model.valid = true;
  // MarkFreeLetters is not run here, so a caption without "&" leaves the button with no letter.
  model.buttons = {ButtonOf(kIdOk, button)};
  model.icon = BoxIcon::kError;
  model.icon_words = IconWordsOf(model.icon, EnglishText);
  // The one button is both the default and the cancel button.
  model.default_index = 0;
  model.escape_result = kIdOk;
  model.text_rule = TextRule::kLabel;
  return model;
}

BoxModel FailureBoxModel(ButtonLanguage language) {
  return MessageBoxModel(kFailureStyle, language);
}

BoxModel FailureBoxModel(const ButtonCaptions& captions) {
  return MessageBoxModel(kFailureStyle, captions);
}

}  // namespace vosperin
