// The Windows side of the character-set decision, and the texts that the
// wide (UTF-16) API shows: a file decided to be in another code page than
// the ANSI one, and the dialogs' texts, all in the ANSI code page.
#ifndef VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_
#define VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "encoding/TextEncoding.h"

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

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_WIDETEXT_H_
