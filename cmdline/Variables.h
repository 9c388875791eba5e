// The environment's variables, one row each, as the switches are: its name,
// how its value is read, the setting it writes and its words in the usage.
// They are read in one place, once, before anything is shown; the usage
// reads the rows to describe them.
#ifndef VOSPERIN_CMDLINE_VARIABLES_H_
#define VOSPERIN_CMDLINE_VARIABLES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "cmdline/RunSettings.h"

namespace vosperin {

class Environment;
class Texts;

/// Where a value that is not taken is said, and the user's bytes it is cut
/// in: what a row's reader may need beside the value.
struct VariableContext {
  Environment& environment;
  Texts& texts;
};

/// One variable.
struct Variable {
  const char* name;
  /// The value's name in the usage ("seconds" in "VOSPERIN_TIMEOUT=seconds").
  std::string_view value_name;
  /// Writes what `value` (not empty) asks for to `settings`; a value it
  /// does not take is said through the context's warnings.
  void (*read)(const std::string& value, RunSettings& settings,
               VariableContext& context);
  /// What it does, as the usage, the README and the manual page say it; a
  /// line break where the usage breaks the line.
  std::string_view help;

  /// "VOSPERIN_TIMEOUT=seconds".
  std::string Spelling() const;
};

/// The variables, in the order they are read and described.
extern const Variable kVariables[];
extern const std::size_t kVariableCount;

/// Reads every variable that is set and not empty into `settings`.
void ReadVariables(RunSettings& settings, Environment& environment,
                   Texts& texts);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_VARIABLES_H_
