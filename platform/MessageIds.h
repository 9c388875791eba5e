// The program's own texts by id, and the English each is written in. The
// core asks the platform for a text by its id (Platform::ProgramText); each
// platform words it in the user's language from the catalogs made from
// po/*.po, in the encoding it shows, and English is where a catalog has
// nothing to say.
#ifndef VOSPERIN_PLATFORM_MESSAGEIDS_H_
#define VOSPERIN_PLATFORM_MESSAGEIDS_H_

namespace vosperin {

/// In the order of po/vosperin.pot: the Windows string resources are
/// numbered by it.
enum MessageId : int {
  SBadOption,         ///< A stray argument.
  SNotFound,          ///< The text file is not there; its name follows.
  SBoxNoMemory,       ///< The message box could not be created.
  SNoDisplayToAsk,    ///< A box with a question, and nowhere to ask it.
  SErrorCaption,      ///< Caption of the error dialog.
  SOkButton,          ///< Caption of the error dialog's button.
  SFailurePattern,    ///< The failure report: kind, module, position, message.
  SFailureCaption,    ///< Caption of the failure report.
  SInvalidInteger,    ///< EConvertError: the text after "/F=" is no integer.
  SFileNotFound,      ///< EInOutError, code 2.
  SInvalidFilename,   ///< EInOutError, code 3.
  STooManyOpenFiles,  ///< EInOutError, code 4.
  SAccessDenied,      ///< EInOutError, code 5.
  SEndOfFile,         ///< EInOutError, code 100.
  SDiskFull,          ///< EInOutError, code 101.
  SInvalidInput,      ///< EInOutError, code 106.
  SInOutError,        ///< EInOutError, any other code.
  SOutOfMemory,       ///< EOutOfMemory.
  // What a screen reader says of the box's icon: its meaning, then what it
  // is.
  SErrorMeaning,        ///< The error icon (a stop sign).
  SQuestionMeaning,     ///< The question mark.
  SWarningMeaning,      ///< The exclamation mark.
  SInformationMeaning,  ///< The "i".
  SIconDescription,     ///< What the icon is: an icon.
  /// A stray argument, named on a line of its own ("%s") where the
  /// language's dialog names it; SBadOption's words.
  SBadOptionNamed,
  kMessageCount,
};

/// The text of `id` in English, as the catalogs know it (its msgid): ASCII.
const char* EnglishText(MessageId id);

/// The context the catalogs know `id` in (its msgctxt), for an English
/// word that means two things ("Error" the caption, "Error" the icon);
/// nullptr for a text that has none.
const char* TextContext(MessageId id);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_MESSAGEIDS_H_
