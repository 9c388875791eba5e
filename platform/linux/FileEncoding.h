// The Linux side of the character-set decision: iconv says which bytes are
// valid in a code page, and turns the text of the file into the UTF-8 the
// boxes show, and the UTF-8 into the locale's set for standard error.
#ifndef VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_
#define VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_

#include <string>
#include <string_view>

#include "platform/encoding/TextEncoding.h"
#include "platform/linux/CodePage.h"

namespace vosperin {

class IconvCheck : public CodePageCheck {
 public:
  bool IsValidIn(CodePageId code_page, std::string_view bytes) const override;
  // The locale's code page is Shift_JIS or UTF-8 (CodePageOfCharset).
  bool IsSingleByte(CodePageId) const override { return false; }
};

CodePageId CodePageIdOf(CodePage code_page);

/// `bytes` in `code_page` (UTF-8, Shift_JIS or EUC-JP) as UTF-8; a byte
/// that starts no valid character becomes U+FFFD.
std::string CodePageToUtf8(std::string_view bytes, CodePageId code_page);

/// The file's text as the boxes show it, in UTF-8: in the code page decided
/// for it (`settled` as the file's reading left it).
std::string FileTextToUtf8(std::string_view text, CodePageId settled,
                           CodePage locale);

/// `utf8` in the locale's character set; a character that the set lacks
/// becomes "?".
std::string Utf8ToLocale(std::string_view utf8, CodePage locale);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_FILEENCODING_H_
