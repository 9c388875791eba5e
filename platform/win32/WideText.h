// The Windows side of the character-set decision, and the texts that the
// wide (UTF-16) API shows: a file decided to be in another code page than
// the ANSI one, and the program's own texts, which read right under any
// ANSI code page.
#ifndef VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_
#define VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/encoding/TextEncoding.h"

namespace vosperin {

/// MultiByteToWideChar with MB_ERR_INVALID_CHARS says what is valid.
class Win32CodePageCheck : public CodePageCheck {
 public:
  bool IsValidIn(CodePageId code_page, std::string_view bytes) const override;
};

/// The code page that `name` (CodePageNamed) stands for where the system
/// has it installed, else kUndecided.
CodePageId Win32CodePageNamed(std::string_view name);

/// `bytes` in `code_page` as UTF-16.
std::wstring WideFrom(std::string_view bytes, CodePageId code_page);

/// One of the program's texts (code page 932) in the form the dialogs take
/// it: unchanged where the ANSI code page is 932, else as UTF-8, which
/// DialogWide tells from the ANSI bytes joined to it.
std::string ProgramTextForDialogs(std::string_view cp932);

/// A dialog's text as UTF-16. Where the ANSI code page is 932 it is all
/// ANSI bytes; elsewhere the program's texts in it are UTF-8
/// (ProgramTextForDialogs) and the rest (a file name, an argument) ANSI
/// bytes, so each valid UTF-8 sequence is read as UTF-8 and every other
/// byte as ANSI.
std::wstring DialogWide(std::string_view text);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_
