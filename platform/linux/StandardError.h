// Standard error as a face of the box, for a run with neither a display nor
// a terminal (cron, a pipe, ssh with no terminal): the box's caption and
// text go there as "caption: text", in the locale's character set. And the
// wrapper that also writes the error dialogs and the failure report there
// when a box is shown elsewhere, so that a script sees what went wrong.
#ifndef VOSPERIN_PLATFORM_LINUX_STANDARDERROR_H_
#define VOSPERIN_PLATFORM_LINUX_STANDARDERROR_H_

#include <memory>
#include <string>
#include <string_view>

#include "encoding/TextEncoding.h"
#include "platform/linux/CodePage.h"
#include "platform/linux/Iconv.h"
#include "platform/linux/box/BoxBackend.h"

namespace vosperin {

/// A dialog's text as it goes to standard error: lines end in LF, and the
/// text ends in one. Written `to_terminal`, control characters other than
/// LF and tab are shown as "^X" (C1 ones in UTF-8 as "M-^X"), so that the
/// bytes of a file cannot move the cursor or retitle the terminal.
std::string TextForStandardError(std::string_view text, bool to_terminal,
                                 CodePageId code_page);

/// TextForStandardError's text given to `write` a piece at a time, with no
/// copy of the whole, and without the LF that ends it.
void WriteForStandardError(std::string_view text, bool to_terminal,
                           CodePageId code_page, const TextSink& write);

/// WriteForStandardError for a text that comes a piece at a time, each
/// piece whole characters: a CR LF split between two pieces is one line
/// end, as it is in one piece.
class StandardErrorWriter {
 public:
  StandardErrorWriter(bool to_terminal, CodePageId code_page, TextSink write);
  void operator()(std::string_view piece);

 private:
  bool to_terminal_;
  CodePageId code_page_;
  TextSink write_;
  // The last piece ended in a CR, which has been written as a line end.
  bool after_cr_ = false;
};

/// Writes "caption: text" to standard error from a request's sources, in
/// the locale's character set `locale`.
void WriteRequestToStandardError(const BoxRequest& request, CodePageId locale);

/// Nothing can be shown but on standard error. A box with only OK has done
/// its job there and answers OK; one that asks a question answers
/// kNobodyToAsk. The error dialogs and the failure report wait for nobody.
std::unique_ptr<BoxBackend> MakeStandardErrorBackend(CodePageId locale);

/// `shown`, with its error dialogs and failure reports also written to
/// standard error.
std::unique_ptr<BoxBackend> AlsoToStandardError(
    std::unique_ptr<BoxBackend> shown, CodePageId locale);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_STANDARDERROR_H_
