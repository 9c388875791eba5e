// The options of the command line and the number conversion of "/F=".
#ifndef VOSPERIN_CMDLINE_OPTIONS_H_
#define VOSPERIN_CMDLINE_OPTIONS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace vosperin {

class Environment;
class Texts;
struct RunSettings;

/// Applies every command-line argument to `settings`: a switch (a row of
/// kSwitches, cmdline/Switches.h) as its row says, and the last argument,
/// when it is no switch, names the text file. Any other argument sets
/// BadOption. Raises EConvertError for a bad "/F=" number, and looks at no
/// argument after it.
void ApplyArguments(Environment& environment, RunSettings& settings);

/// The line (no line end) that tells a script `argument` is neither a
/// switch nor the file, and names the switches; for
/// Environment::WriteWarning, which spells its controls.
std::string StrayArgumentComplaint(const std::string& argument, Texts& texts);

/// The integer in `text`: leading spaces, then decimal digits with an
/// optional "+" or "-", or "$" and hexadecimal digits (a 32-bit pattern),
/// running to the end. Raises EConvertError with the whole text otherwise.
std::int32_t NumberOf(std::string_view text);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_OPTIONS_H_
