#include "ui/Usage.h"

#include <cstddef>
#include <string_view>

#include "cmdline/Switches.h"
#include "cmdline/Variables.h"

// The build gives the project's version; a build without it says so.
#ifndef VOSPERIN_VERSION
#define VOSPERIN_VERSION "unknown"
#endif

namespace vosperin {
namespace {

// Where the words of every entry start: after the longest switch and two
// spaces, so that a new switch moves the column with it.
std::size_t WordsColumn() {
  std::size_t longest = std::string_view("file").size();
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const std::size_t size = kSwitches[i].Spelling().size();
    if (size > longest) longest = size;
  }
  return 2 + longest + 2;
}

// One entry of a list: its name, then its words from the column, each of
// their lines indented to it. A name too long for the column stands on a
// line of its own.
void AppendEntry(std::string& usage, std::string_view name,
                 std::string_view words) {
  const std::size_t column = WordsColumn();
  usage += "  ";
  usage += name;
  if (2 + name.size() + 2 > column) {
    usage += '\n';
    usage.append(column, ' ');
  } else {
    usage.append(column - 2 - name.size(), ' ');
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = words.find('\n', start);
    usage += words.substr(start, end - start);
    usage += '\n';
    if (end == std::string_view::npos) break;
    start = end + 1;
    usage.append(column, ' ');
  }
}

// The switches as the first line of the usage gives them: those of one kind
// as alternatives in one pair of brackets.
std::string SwitchSynopsis() {
  std::string synopsis;
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const bool same_kind = i > 0 && kSwitches[i].SameKindAs(kSwitches[i - 1]);
    if (same_kind)
      synopsis += " | ";
    else
      synopsis += i == 0 ? "[" : "] [";
    synopsis += kSwitches[i].Spelling();
  }
  return kSwitchCount == 0 ? synopsis : synopsis + "]";
}

}  // namespace

std::string VersionText() { return "Vosperin " VOSPERIN_VERSION "\n"; }

std::string UsageText(bool long_help_options) {
  std::string usage = "Vosperin " VOSPERIN_VERSION
                      ": shows a text file in one message box.\n"
                      "\n"
                      "Usage: vosperin " +
                      SwitchSynopsis() +
                      " [file]\n"
                      "       vosperin /?\n";
  if (long_help_options) usage += "       vosperin --help | --version\n";
  usage += '\n';
  AppendEntry(usage, "file",
              "the text file to show; the last argument, default\n"
              "VOSPERIN.TXT in the current directory");
  for (std::size_t i = 0; i < kSwitchCount; ++i)
    AppendEntry(usage, kSwitches[i].Spelling(), kSwitches[i].help);
  // A shell reads "$2" in /F=$24 as a variable; cmd.exe does not.
  if (long_help_options)
    usage +=
        "\nIn a shell, quote a style in hexadecimal ('/F=$24') and a caption\n"
        "or text with spaces ('/T=Two words'): unquoted, the shell reads $2\n"
        "as a variable and splits at spaces.\n";
  usage += "\nEnvironment:\n";
  for (std::size_t i = 0; i < kVariableCount; ++i)
    AppendEntry(usage, kVariables[i].Spelling(), kVariables[i].help);
  usage +=
      "\n"
      "Exit status: 0, or 1 after the failure report. With "
      "VOSPERIN_EXIT=button\n"
      "in the environment: the ID of the button that closed the box (OK 1,\n"
      "Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7, Try Again 10,\n"
      "Continue 11), 124 when the box or a dialog closed by itself after\n"
      "VOSPERIN_TIMEOUT seconds, 0 after an error dialog, 255 after the\n"
      "failure report.\n";
  return usage;
}

}  // namespace vosperin
