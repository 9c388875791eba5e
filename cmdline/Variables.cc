#include "cmdline/Variables.h"

#include "cmdline/Timeout.h"
#include "platform/Platform.h"

namespace vosperin {
namespace {

// One reader for each way of taking a value, so that a row says it in a
// word.

void ReadExit(const std::string& value, RunSettings& settings,
              VariableContext&) {
  // Any other value keeps 0 and 1, as if the variable were not set.
  settings.Exit =
      value == "button" ? ExitStatuses::kButton : ExitStatuses::kZeroOrOne;
}

void ReadTimeout(const std::string& value, RunSettings& settings,
                 VariableContext& context) {
  const BoxTimeout timeout = ParseTimeout(value);
  if (!timeout.valid)
    context.environment.WriteWarning(TimeoutComplaint(value, context.texts));
  settings.Box.timeout_seconds = timeout.seconds;
}

void ReadTextEncoding(const std::string& value, RunSettings& settings,
                      VariableContext&) {
  // Looked up by the platform, which knows the system's names.
  settings.TextEncoding = value;
}

void ReadFontFamily(const std::string& value, RunSettings& settings,
                    VariableContext&) {
  settings.Box.look.font_family = value;
}

void ReadDebug(const std::string& value, RunSettings& settings,
               VariableContext&) {
  settings.ToolkitMessages = value != "0";
}

}  // namespace

// The help words are the README's and the manual page's too.
const Variable kVariables[] = {
    {"VOSPERIN_EXIT", "button", &ReadExit,
     "the exit status says what happened: the button that closed\n"
     "the box, or why none did"},
    {"VOSPERIN_TIMEOUT", "seconds", &ReadTimeout,
     "the box, and any error dialog, closes by itself after that\n"
     "many whole seconds (0: no timeout); the terminal box counts\n"
     "them down in its bottom border"},
    {"VOSPERIN_ENCODING", "name", &ReadTextEncoding,
     "the file's character set, by any name the system knows\n"
     "(WINDOWS-1252, KOI8-R, UTF-16LE; on Windows also a code page\n"
     "number), instead of the one decided from its bytes"},
    {"VOSPERIN_FONT", "family", &ReadFontFamily,
     "the box's text in that font family on the Linux desktop,\n"
     "such as monospace, so that the columns of a table line up"},
    {"VOSPERIN_DEBUG", "1", &ReadDebug,
     "the desktop toolkit's own warnings go to standard error too,\n"
     "to find out why a box does not show; without it standard\n"
     "error holds the program's own lines alone"},
};
const std::size_t kVariableCount = sizeof kVariables / sizeof kVariables[0];

std::string Variable::Spelling() const {
  return std::string(name) + "=" + std::string(value_name);
}

void ReadVariables(RunSettings& settings, Environment& environment,
                   Texts& texts) {
  VariableContext context{environment, texts};
  for (std::size_t i = 0; i < kVariableCount; ++i) {
    const std::string value = environment.Variable(kVariables[i].name);
    if (!value.empty()) kVariables[i].read(value, settings, context);
  }
}

}  // namespace vosperin
