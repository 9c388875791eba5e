// Which character set a file's text is shown in. Both platform layers make
// the same decision, once per file, on the text the reader joined; each
// answers for itself whether some bytes are valid in a code page (iconv on
// Linux, MultiByteToWideChar on Windows). The core never sees any of it:
// its texts stay byte strings.
//
// The order: a byte-order mark; else UTF-8 when the text is valid UTF-8 and
// holds a byte above 0x7F; else the user's code page when the text is valid
// in it; else Shift_JIS, then EUC-JP, the first in which the whole text is
// valid; else the user's code page, each byte that is not valid in it shown
// as U+FFFD. Pure ASCII stays in the user's code page. A single-byte user
// code page (Windows-1252) takes almost any bytes as valid, which says
// nothing about the text: it is tried after Shift_JIS and EUC-JP.
#ifndef VOSPERIN_PLATFORM_ENCODING_TEXTENCODING_H_
#define VOSPERIN_PLATFORM_ENCODING_TEXTENCODING_H_

#include <string>
#include <string_view>

namespace vosperin {

/// A character set, by its Windows code page number on every platform.
using CodePageId = unsigned;
constexpr CodePageId kUndecided = 0;
constexpr CodePageId kCodePageShiftJis = 932;
constexpr CodePageId kCodePageUtf16Le = 1200;
constexpr CodePageId kCodePageUtf16Be = 1201;
constexpr CodePageId kCodePageEucJp = 20932;
constexpr CodePageId kCodePageUtf8 = 65001;

/// The environment variable that names a file's encoding outright.
inline constexpr const char* kEncodingVariable = "VOSPERIN_ENCODING";

/// Whether bytes are valid text in a code page: every sequence complete and
/// an assigned character. Implemented by each platform layer.
class CodePageCheck {
 public:
  virtual ~CodePageCheck() = default;
  /// `bytes` never ends inside a character of any code page asked about.
  virtual bool IsValidIn(CodePageId code_page,
                         std::string_view bytes) const = 0;
  /// True for a code page of one byte per character.
  virtual bool IsSingleByte(CodePageId code_page) const = 0;
};

/// The code page to show `text` in. `settled` is what the file's start or
/// the user already decided (UTF-8 after a byte-order mark), or kUndecided.
/// Goes over the text once, a piece at a time; a code page is dropped at its
/// first invalid piece, and a piece of pure ASCII is valid in all of them.
CodePageId DecideEncoding(std::string_view text, CodePageId settled,
                          CodePageId user_code_page,
                          const CodePageCheck& check);

/// The code page that `name` stands for ("UTF-8", "UTF-16LE", "UTF-16BE",
/// "Shift_JIS", "EUC-JP" and their usual aliases, in any case), or
/// kUndecided.
CodePageId CodePageNamed(std::string_view name);

/// The code page that VOSPERIN_ENCODING names, or kUndecided when it is not
/// set. A name that stands for none is reported on standard error and
/// counts as not set.
CodePageId CodePageFromEnvironment();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_ENCODING_TEXTENCODING_H_
