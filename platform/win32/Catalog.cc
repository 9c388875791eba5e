#include "platform/win32/Catalog.h"

namespace vosperin {

// The tables carry the neutral sublanguage, which every sublanguage of a
// language finds; Chinese is written in its simplified script only, and
// Portuguese in Brazil's words and in Portugal's, which is every other
// country's.
LANGID TableLanguage(LANGID language) {
  if (PRIMARYLANGID(language) == LANG_PORTUGUESE)
    return language == MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN)
               ? language
               : MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE);
  if (PRIMARYLANGID(language) == LANG_CHINESE)
    return language == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED) ||
                   language ==
                       MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE)
               ? MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)
               : MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  return MAKELANGID(PRIMARYLANGID(language), SUBLANG_NEUTRAL);
}

LANGID MessagesLanguage() {
  const LANGID interface_language = GetUserDefaultUILanguage();
  if (GetACP() == 932 || PRIMARYLANGID(interface_language) == LANG_JAPANESE)
    return MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL);
  return TableLanguage(interface_language);
}

std::wstring ResourceText(HMODULE module, MessageId id, LANGID language) {
  // A string table holds sixteen texts a block, each counted in UTF-16
  // units before its text; text n lies in block n / 16 + 1.
  const unsigned block_number = static_cast<unsigned>(id) / 16 + 1;
  constexpr WORD kStringTable = 6;  // RT_STRING
  const HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(kStringTable),
                                      MAKEINTRESOURCEW(block_number), language);
  if (found == nullptr) return std::wstring();
  const HGLOBAL loaded = LoadResource(module, found);
  const auto* units =
      static_cast<const WCHAR*>(loaded ? LockResource(loaded) : nullptr);
  if (units == nullptr) return std::wstring();
  const DWORD size = SizeofResource(module, found) / sizeof(WCHAR);
  DWORD at = 0;
  for (unsigned i = 0; i < static_cast<unsigned>(id) % 16; ++i) {
    if (at >= size) return std::wstring();
    at += 1 + units[at];
  }
  if (at >= size || at + 1 + units[at] > size) return std::wstring();
  return std::wstring(units + at + 1, units[at]);
}

std::string CatalogText(HMODULE module, MessageId id) {
  const std::wstring wide = ResourceText(module, id, MessagesLanguage());
  if (wide.empty()) return EnglishText(id);
  // The user's bytes are joined in the ANSI code page, so the text must be
  // one it can show; a character it lacks would come out as "?".
  BOOL lossy = FALSE;
  const int length = static_cast<int>(wide.size());
  const int needed =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                          nullptr, 0, nullptr, &lossy);
  if (needed <= 0 || lossy) return EnglishText(id);
  std::string ansi(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                      ansi.data(), needed, nullptr, nullptr);
  return ansi;
}

}  // namespace vosperin
