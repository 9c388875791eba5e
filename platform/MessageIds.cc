#include "platform/MessageIds.h"

// Mark a text for xgettext, which makes po/vosperin.pot from this file:
// alone, or in a context that tells it from the same English word in
// another role.
#define N_(text) \
  { nullptr, text }
#define NC_(context, text) \
  { context, text }

namespace vosperin {
namespace {

struct Text {
  const char* context;  // The msgctxt, or nullptr.
  const char* english;  // The msgid.
};

// TRANSLATORS: the directives "%s", "%d" and "%p" are filled in the order
// they stand here, so a translation keeps them in the same order.
constexpr Text kEnglish[kMessageCount] = {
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
    // TRANSLATORS: what a screen reader says the message box's icon means,
    // before the box's text: the error icon (a stop sign or a cross).
    NC_("icon", "Error"),
    // TRANSLATORS: the question mark icon.
    NC_("icon", "Question"),
    // TRANSLATORS: the warning icon (an exclamation mark).
    NC_("icon", "Warning"),
    // TRANSLATORS: the information icon (an "i").
    NC_("icon", "Information"),
    // TRANSLATORS: what a screen reader says the box's icon is, after its
    // meaning ("Warning, icon").
    N_("Icon"),
    // TRANSLATORS: the bad-argument dialog, as "Vosperin: an option on the
    // command line is not valid." says it, then "%s": a line break and
    // the argument that is neither a switch nor the file. A language whose
    // dialog names no argument (Japanese, as it always was) leaves "%s" out.
    // xgettext:no-c-format
    N_("Vosperin: an option on the command line is not valid.%s"),
};

}  // namespace

const char* EnglishText(MessageId id) { return kEnglish[id].english; }

const char* TextContext(MessageId id) { return kEnglish[id].context; }

}  // namespace vosperin
