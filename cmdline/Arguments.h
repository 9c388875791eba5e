// The command-line arguments. On Windows the system hands the program one
// text, which is split here; the program path comes first and is not
// counted. The arguments proper are numbered from 1.
#ifndef VOSPERIN_CMDLINE_ARGUMENTS_H_
#define VOSPERIN_CMDLINE_ARGUMENTS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vosperin {

class Environment;

/// One argument and the position in the text where collecting stopped.
struct ArgumentAndPosition {
  std::string argument;
  std::size_t position;
};

/// Collects the argument that starts at or after `position` in `text`.
/// Bytes 0x01-0x20 separate; a pair of quotes between arguments stands for
/// nothing; a quote opens a run that takes every byte up to the next quote
/// or the end. Quotes are never part of an argument. `text` ends at its
/// first NUL, as the system hands it over.
ArgumentAndPosition NextArgument(std::string_view text, std::size_t position);

/// The arguments of a command-line text after its program path, in one
/// pass: those NextArgument gives up to the first empty one (an empty
/// argument can only come at the end of the text).
std::vector<std::string> SplitArguments(std::string_view text);

/// The number of the platform's arguments.
std::size_t ArgumentCount(Environment& environment);

/// The platform's i-th argument (from 1); empty past the count.
std::string ArgumentAt(Environment& environment, std::size_t i);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_ARGUMENTS_H_
