// Splitting the command-line text into arguments. The program path comes
// first and is not counted; the arguments proper are numbered from 1.
#ifndef VOSPERIN_CMDLINE_ARGUMENTS_H_
#define VOSPERIN_CMDLINE_ARGUMENTS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vosperin {

class Platform;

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

/// The number of arguments after the program path.
std::size_t ArgumentCount(std::string_view text);

/// The i-th argument after the program path (from 1); empty past the count.
std::string ArgumentAt(std::string_view text, std::size_t i);

/// The same two, over the platform's command line, split afresh each call.
std::size_t ArgumentCount(Platform& platform);
std::string ArgumentAt(Platform& platform, std::size_t i);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_ARGUMENTS_H_
