// Which character set a file's text is shown in. Both platform layers make
// the same decision, once per file, on the text the reader joined, from the
// bytes alone (TextLikelihood), so that Linux and Windows agree; each layer
// then converts with its own means (iconv, MultiByteToWideChar). The core
// decides nothing of it: its texts stay byte strings, and the reader only
// hands on, beside the text, the set that the file's reading settled.
//
// The order: a byte-order mark, or the set the user named; else pure ASCII
// stays in the user's code page; else every set known by its bytes reads
// the text, and the likeliest reading wins. The user's settings weigh as a
// prior, never as the whole list: the user's code page, the legacy code
// page of the locale's language, the Unix sets beside it and the sets
// every text is tried in (UTF-8, Shift_JIS, EUC-JP) start at nothing, any
// other set a little behind (further where the locale names no language
// or a double-byte set), and needs letters of its own to show for it. The
// user's code page wins whenever it is about as likely as the best. Of two
// single-byte sets at the same cost, the one whose languages write the
// text's pairs of letters more often wins; else the rest in that order.
// Under Japanese settings (code page 932 the user's or their language's) a
// text valid in 932 is weighed among the sets the settings speak for alone,
// as it always was.
#ifndef VOSPERIN_ENCODING_TEXTENCODING_H_
#define VOSPERIN_ENCODING_TEXTENCODING_H_

#include <functional>
#include <string>
#include <string_view>

#include "encoding/CharacterSets.h"
#include "platform/CodePages.h"

namespace vosperin {

/// The environment variable that names a file's encoding outright.
inline constexpr const char* kEncodingVariable = "VOSPERIN_ENCODING";

/// Whether bytes are valid text in a code page: every sequence complete and
/// an assigned character. Implemented by each platform layer, and asked
/// only about a code page the decision does not know by its bytes.
class CodePageCheck {
 public:
  virtual ~CodePageCheck() = default;
  /// `bytes` never ends inside a character of any code page asked about.
  virtual bool IsValidIn(CodePageId code_page,
                         std::string_view bytes) const = 0;
};

/// The code page to show `text` in. `settled` is what the file's start or
/// the user already decided (UTF-8 after a byte-order mark), or kUndecided.
/// `language_code_page` is the legacy code page of the user's language
/// (LanguageCodePage), or kUndecided. Goes over the text once, a piece at a
/// time; a candidate drops out as soon as it is far behind the best, past
/// the first megabyte every one but the best (and the user's code page if
/// about as likely), and the decision ends when one is left.
CodePageId DecideEncoding(std::string_view text, CodePageId settled,
                          CodePageId user_code_page,
                          CodePageId language_code_page,
                          const CodePageCheck& check);

/// A platform layer's own look-up of a name: the code page it stands for
/// where the layer can convert from it, else kUndecided.
using CodePageLookup = CodePageId (*)(std::string_view name);

/// Where a line that tells the user a value was not taken goes: the
/// platform's WriteWarning.
using WarningWriter = std::function<void(const std::string& line)>;

/// The code page the user named for the file (VOSPERIN_ENCODING), looked
/// up with `lookup`, or kUndecided when `name` is empty. A name that stands
/// for none is reported through `warn` and counts as none.
CodePageId CodePageNamedByUser(const std::string& name, CodePageLookup lookup,
                               const WarningWriter& warn);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_TEXTENCODING_H_
