// The Linux side of the character-set decision: iconv says which bytes are
// valid in a code page, and turns the text of the file into the UTF-8 the
// boxes show, and the UTF-8 into the locale's set for standard error.
#ifndef VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_
#define VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_

#include <string>
#include <string_view>

#include "encoding/TextEncoding.h"
#include "platform/linux/CodePage.h"
#include "platform/linux/Iconv.h"

namespace vosperin {

class IconvCheck : public CodePageCheck {
 public:
  bool IsValidIn(CodePageId code_page, std::string_view bytes) const override;
};

/// The code page that `name` stands for where iconv converts from it:
/// UTF-16 or UTF-32 (in one order, or in the order each text shows) for
/// any name iconv writes one of them for, a name CodePageNamed knows, or
/// any other iconv knows, which is given a number of its own above the
/// Windows ones. kUndecided for the rest.
CodePageId IconvCodePageNamed(std::string_view name);

/// `bytes` in `code_page` as UTF-8, converted by iconv. A byte or sequence
/// the code page does not define becomes U+FFFD; nothing is dropped and
/// nothing cuts the text.
std::string CodePageToUtf8(std::string_view bytes, CodePageId code_page);

/// The code page of the file's text (`settled` as the file's reading left
/// it), for a user of `locale` whose language's legacy code page is
/// `language_code_page` (LanguageCodePage).
CodePageId DecideFileEncoding(std::string_view text, CodePageId settled,
                              CodePageId locale, CodePageId language_code_page);

/// `text` in `code_page` as UTF-8, copied only where it must change: a text
/// that already is valid UTF-8 comes back as it is (a large file is then
/// held once); any other is converted into `converted`, which the result
/// shows.
std::string_view Utf8View(std::string_view text, CodePageId code_page,
                          std::string& converted);

/// `text` in `code_page` as standard error takes it, in the locale's
/// character set, given to `write` a piece at a time: a text in the
/// locale's own goes as it is, in a Shift_JIS locale even where it is no
/// valid character; any other is converted a piece at a time, with no copy
/// of the whole. A character the locale's set lacks becomes "?".
void WriteInLocale(std::string_view text, CodePageId code_page,
                   CodePageId locale, const TextSink& write);

/// A warning `line` in the locale's bytes (a user's value echoed in it) as
/// standard error takes it, with its line end: read as the locale reads it
/// (a byte it does not define is U+FFFD), its controls spelled as a title
/// spells them ("^[" for ESC), and written in the locale's set ("?" for
/// what the set lacks). Every echo of a value is written by this rule.
std::string WarningInLocale(std::string_view line, CodePageId locale);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_
