#include "platform/MessageIds.h"

// Marks a text for xgettext, which makes po/vosperin.pot from this file.
#define N_(text) text

namespace vosperin {
namespace {

// TRANSLATORS: the directives "%s", "%d" and "%p" are filled in the order
// they stand here, so a translation keeps them in the same order.
constexpr const char* kEnglish[kMessageCount] = {
    N_("Vosperin: an option on the command line is not valid."),
    // TRANSLATORS: a line break and the file's name follow.
    N_("Vosperin: this file cannot be found."),
    N_("Vosperin: not enough memory to create the message box."),
    // TRANSLATORS: shown with no display and no terminal (a cron job, a
    // pipe) when the box asks a question that nobody can answer.
    N_("Vosperin: no display or terminal to ask which button to press."),
    // TRANSLATORS: caption of the error dialog.
    N_("Error"),
    // TRANSLATORS: the error dialog's only button.
    N_("OK"),
    // TRANSLATORS: the failure report: the error's kind (EConvertError),
    // the program file's name, a position in the code (8 hexadecimal
    // digits), the error's message and "." where the message has none.
    N_("Exception %s in module %s at %p.\n%s%s\n"),
    // TRANSLATORS: caption of the failure report.
    N_("Application Error"),
    // TRANSLATORS: the text given after /F= that is no number.
    N_("'%s' is not a valid integer value"),
    N_("File not found"),
    N_("Invalid filename"),
    N_("Too many open files"),
    N_("File access denied"),
    N_("Read beyond end of file"),
    N_("Disk full"),
    N_("Invalid numeric input"),
    // TRANSLATORS: the system's error code.
    N_("I/O error %d"),
    N_("Out of memory"),
};

}  // namespace

const char* EnglishText(MessageId id) { return kEnglish[id]; }

}  // namespace vosperin
