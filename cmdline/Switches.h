// The command line's switches, one row each: how a switch is written, how
// its value is read, where it lands in RunSettings and its words in the
// usage. The options read the rows to apply an argument; the usage reads
// them to describe the switches.
#ifndef VOSPERIN_CMDLINE_SWITCHES_H_
#define VOSPERIN_CMDLINE_SWITCHES_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cmdline/RunSettings.h"

namespace vosperin {

/// How a switch reads the bytes after its head.
enum class SwitchValue {
  kText,         ///< The bytes as they are, into a text setting.
  kNumber,       ///< The low 16 bits of NumberOf the bytes.
  kFixedText,    ///< None: the row's text is set.
  kFixedNumber,  ///< None: the row's number is set.
  kGivenText,    ///< The bytes as they are, into a setting that may be unset.
};

/// One switch. Exactly one of `text_setting`, `number_setting` and
/// `given_text_setting` is set; switches that write the same setting are one
/// kind, of which the last given wins.
struct Switch {
  /// The first three bytes, all upper case; the same bytes all lower case
  /// match too, and nothing else does.
  std::string_view head;
  /// The value's name in the usage ("caption" in "/T=caption"); empty for
  /// a switch that takes none.
  std::string_view value_name;
  SwitchValue value;
  std::string RunSettings::*text_setting;
  std::uint16_t RunSettings::*number_setting;
  std::optional<std::string> RunSettings::*given_text_setting;
  std::string_view fixed_text;
  std::uint16_t fixed_number;
  /// What the switch does, as the usage, the README and the manual page
  /// say it; a line break where the usage breaks the line.
  std::string_view help;

  /// The head and the value's name: "/T=caption", "/TT".
  std::string Spelling() const;
  /// Whether `other` writes the same setting.
  bool SameKindAs(const Switch& other) const;
};

/// The switches, in the order they are compared and described. An
/// argument whose first three bytes match no head is no switch.
extern const Switch kSwitches[];
extern const std::size_t kSwitchCount;

/// The row whose head `argument` starts with, or nullptr.
const Switch* SwitchOf(std::string_view argument);

/// Writes what `row` does to `settings`; `value` is the bytes of the
/// argument after the head. Raises EConvertError for a number refused.
void ApplySwitch(const Switch& row, std::string_view value,
                 RunSettings& settings);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_SWITCHES_H_
