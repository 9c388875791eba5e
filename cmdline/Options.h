// The options of the command line and the number conversion of "/F=".
#ifndef VOSPERIN_CMDLINE_OPTIONS_H_
#define VOSPERIN_CMDLINE_OPTIONS_H_

#include <cstdint>
#include <string_view>

namespace vosperin {

class Platform;
struct RunSettings;

/// Applies every command-line argument to `settings`:
///   /T=text  caption          /TT  caption "Vosperin"
///   /TE      caption is the file's name with extension
///   /TF      caption is the file name as passed
///   /F=n     message-box style (low 16 bits of n)
/// and the last argument, when it is no option, names the text file. Any
/// other argument sets BadOption. Only the first three bytes are compared,
/// all upper or all lower case. Raises EConvertError for a bad "/F=" number.
void ApplyArguments(Platform& platform, RunSettings& settings);

/// The integer in `text`: leading spaces, then decimal digits with an
/// optional "+" or "-", or "$" and hexadecimal digits (a 32-bit pattern),
/// running to the end. Raises EConvertError with the whole text otherwise.
std::int32_t NumberOf(std::string_view text);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_OPTIONS_H_
