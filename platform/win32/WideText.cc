/*
 * Converts bytes to UTF-16 through the system's code pages, and tells whether bytes are valid in a
 * code page or a named one is usable. The validity check is the conversion's measuring call alone,
 * made strict.
 */
#include "platform/win32/WideText.h"

#include <climits>

#include "encoding/CharacterSets.h"
#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// The API takes an int count, in which -1 means NUL-terminated input, so a larger size is capped,
// not wrapped.
int Length(std::string_view bytes) {
  return bytes.size() > INT_MAX ? INT_MAX : static_cast<int>(bytes.size());
}

void AppendWide(std::string_view bytes, CodePageId code_page,
                std::wstring& out) {
  if (bytes.empty()) return;
  // Counts UTF-16 units, with no terminator as the length is explicit: 95 5C 2E in 932 gives 2.
  const int needed = MultiByteToWideChar(code_page, 0, bytes.data(),
                                         Length(bytes), nullptr, 0);
  if (needed <= 0) return;
  const std::size_t had = out.size();
  out.resize(had + static_cast<std::size_t>(needed));
  MultiByteToWideChar(code_page, 0, bytes.data(), Length(bytes),
                      out.data() + had, needed);
}

}  // namespace

bool Win32CodePageCheck::IsValidIn(CodePageId code_page,
                                   std::string_view bytes) const {
  // A zero count makes the API fail, so empty bytes pass first.
  return bytes.empty() ||
         MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                             Length(bytes), nullptr, 0) > 0;
}

CodePageId Win32CodePageNamed(std::string_view name) {
  const CodePageId code_page = CodePageNamed(name);
  if (code_page == kUndecided) return kUndecided;
  // UTF-16 and UTF-32 are read beneath the reader, not converted here.
  const CharacterSet* set = FindCharacterSet(code_page);
  const bool read_as_units =
      set != nullptr && set->reading == ByteReading::kUnits;
  // Sets read as units skip the system's check.
  return read_as_units || IsValidCodePage(code_page) ? code_page : kUndecided;
}

std::wstring WideFrom(std::string_view bytes, CodePageId code_page) {
  std::wstring wide;
  AppendWide(bytes, code_page, wide);
  return wide;
}

}  // namespace vosperin
