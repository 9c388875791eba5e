#include "ui/Usage.h"

// The build gives the project's version; a build without it says so.
#ifndef VOSPERIN_VERSION
#define VOSPERIN_VERSION "unknown"
#endif

namespace vosperin {

std::string VersionText() { return "Vosperin " VOSPERIN_VERSION "\n"; }

std::string UsageText(bool long_help_options) {
  std::string usage =
      "Vosperin " VOSPERIN_VERSION
      ": shows a text file in one message box.\n"
      "\n"
      "Usage: vosperin [/T=caption | /TT] [/TE | /TF] [/F=style] [file]\n"
      "       vosperin /?\n";
  if (long_help_options) usage += "       vosperin --help | --version\n";
  usage +=
      "\n"
      "  file     the text file to show; default VOSPERIN.TXT\n"
      "  /T=text  the box's caption is text\n"
      "  /TT      the caption is Vosperin\n"
      "  /TE      the caption is the file's name with its extension\n"
      "  /TF      the caption is the file name as passed\n"
      "  /F=n     the Windows message-box style: decimal, or hexadecimal\n"
      "           after $ (0 OK, 1 OK Cancel, 3 Yes No Cancel, 4 Yes No;\n"
      "           add 16 error, 32 question, 48 warning, 64 information)\n"
      "\n"
      "Environment:\n"
      "  VOSPERIN_TIMEOUT=seconds\n"
      "           the box closes by itself after that many whole seconds\n"
      "           (0: no timeout); the terminal box counts them down in its\n"
      "           bottom border\n"
      "  VOSPERIN_FONT=family\n"
      "           the box's text in that font family on the Linux desktop, "
      "such as\n"
      "           monospace, so that the columns of a table line up:\n"
      "             df -h | VOSPERIN_FONT=monospace vosperin /T=Disks "
      "/dev/stdin\n"
      "\n"
      "Exit status: 0, or 1 after the failure report. With "
      "VOSPERIN_EXIT=button\n"
      "in the environment: the ID of the button that closed the box (OK 1,\n"
      "Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7, Try Again 10,\n"
      "Continue 11), 124 when the box closed by itself after\n"
      "VOSPERIN_TIMEOUT seconds, 0 after an error dialog, 255 after the\n"
      "failure report.\n";
  return usage;
}

}  // namespace vosperin
