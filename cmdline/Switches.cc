/*
 * Holds the table of switches and the code that matches and applies its rows. SwitchOf finds the
 * row for an argument, and ApplySwitch then writes through the row's member pointer into the
 * RunSettings it is given. The row's SwitchValue and its non-null pointer must agree, which the
 * makers below ensure by setting both together. Nothing here remembers earlier arguments, so a
 * later switch simply overwrites what an earlier one wrote to the same setting.
 */
#include "cmdline/Switches.h"

#include "cmdline/Options.h"

namespace vosperin {
namespace {

// One maker for each way of reading a value, so that a row says it in a
// word.
constexpr Switch TextSwitch(std::string_view head, std::string_view value_name,
                            std::string RunSettings::*setting,
                            std::string_view help) {
  // The initializers go by position, in the order of Switch's fields, so reordering those fields
  // means changing every maker.
  return {head, value_name, SwitchValue::kText, setting, nullptr, nullptr, {},
          0,    help};
}

constexpr Switch NumberSwitch(std::string_view head,
                              std::string_view value_name,
                              std::uint16_t RunSettings::*setting,
                              std::string_view help) {
  return {head, value_name, SwitchValue::kNumber, nullptr, setting, nullptr, {},
          0,    help};
}

constexpr Switch FixedText(std::string_view head,
                           std::string RunSettings::*setting,
                           std::string_view text, std::string_view help) {
  return {head, {},  SwitchValue::kFixedText, setting, nullptr, nullptr, text,
          0,    help};
}

constexpr Switch FixedNumber(std::string_view head,
                             std::uint16_t RunSettings::*setting,
                             std::uint16_t number, std::string_view help) {
  return {head,   {},  SwitchValue::kFixedNumber, nullptr, setting, nullptr, {},
          number, help};
}

constexpr Switch GivenTextSwitch(
    std::string_view head, std::string_view value_name,
    std::optional<std::string> RunSettings::*setting, std::string_view help) {
  return {head,    value_name, SwitchValue::kGivenText,
          nullptr, nullptr,    setting,
          {},      0,          help};
}

}  // namespace

// Compared from the top; the first head that matches applies. Rows of one
// kind stand together: the usage offers them as alternatives. The help
// words are the README's and the manual page's too.
const Switch kSwitches[] = {
    TextSwitch("/T=", "caption", &RunSettings::BoxTitle,
               "the box's caption is caption"),
    FixedText("/TT", &RunSettings::BoxTitle, "Vosperin",
              "the caption is Vosperin"),
    FixedNumber("/TE", &RunSettings::TitleSource, kTitleFromNameWithExtension,
                "with no /T= or /TT: the caption is the file's name\n"
                "with its extension"),
    FixedNumber("/TF", &RunSettings::TitleSource, kTitleFromFileNameAsPassed,
                "with no /T= or /TT: the caption is the file name\n"
                "exactly as passed"),
    NumberSwitch("/F=", "style", &RunSettings::BoxStyle,
                 "the Windows message-box style: decimal, or hexadecimal\n"
                 "after $ (0 OK, 1 OK Cancel, 2 Abort Retry Ignore,\n"
                 "3 Yes No Cancel, 4 Yes No, 5 Retry Cancel, 6 Cancel\n"
                 "Try Again Continue; add 16 error, 32 question,\n"
                 "48 warning, 64 information)"),
    GivenTextSwitch("/M=", "text", &RunSettings::GivenText,
                    "the box shows text instead of a file's contents; with\n"
                    "no /T= or /TT the caption is Vosperin"),
};
// Counted here because the header declares the array without a bound, so sizeof would not work on
// it elsewhere.
const std::size_t kSwitchCount = sizeof kSwitches / sizeof kSwitches[0];

std::string Switch::Spelling() const {
  return std::string(head) + std::string(value_name);
}

// Two null pointers compare equal, so the one pointer that is set decides: /T= and /TT both write
// BoxTitle and are one kind, while /TE writes TitleSource and is another.
bool Switch::SameKindAs(const Switch& other) const {
  return text_setting == other.text_setting &&
         number_setting == other.number_setting &&
         given_text_setting == other.given_text_setting;
}

const Switch* SwitchOf(std::string_view argument) {
  // A shorter argument gives a shorter head, not an error; "/T" yields two bytes and fails the
  // size test on every row.
  const std::string_view head = argument.substr(0, 3);
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const Switch& row = kSwitches[i];
    if (head.size() != row.head.size()) continue;
    // Both spellings are tracked over the whole head, so mixed case fails: for "/Tt" against
    // "/TT", lower drops out at the T and upper at the t. The slash is the same in both.
    bool upper = true;
    bool lower = true;
    for (std::size_t k = 0; k < head.size(); ++k) {
      const char c = row.head[k];
      const char small = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
      upper = upper && head[k] == c;
      lower = lower && head[k] == small;
    }
    if (upper || lower) return &row;
  }
  return nullptr;
}

void ApplySwitch(const Switch& row, std::string_view value,
                 RunSettings& settings) {
  // The kind selects which member pointer is followed; the other two are null in that row and must
  // not be used.
  switch (row.value) {
    case SwitchValue::kText:
      settings.*row.text_setting = std::string(value);
      break;
    case SwitchValue::kNumber:
      // Keeps the low 16 bits: -1 becomes 65535, and 65600 (0x10040) becomes 64. NumberOf raises
      // before the assignment, so a refused number leaves the setting as it was.
      settings.*row.number_setting = static_cast<std::uint16_t>(
          static_cast<std::uint32_t>(NumberOf(value)) & 0xFFFFu);
      break;
    case SwitchValue::kFixedText:
      settings.*row.text_setting = std::string(row.fixed_text);
      break;
    case SwitchValue::kFixedNumber:
      settings.*row.number_setting = row.fixed_number;
      break;
    case SwitchValue::kGivenText:
      // Assigning gives the optional a value even when no bytes follow the head, so "/M=" means an
      // empty text and not an unset one.
      settings.*row.given_text_setting = std::string(value);
      break;
  }
}

}  // namespace vosperin
