#include "platform/win32/WideText.h"

#include <climits>

#include "platform/encoding/Utf8.h"

namespace vosperin {
namespace {

int Length(std::string_view bytes) {
  return bytes.size() > INT_MAX ? INT_MAX : static_cast<int>(bytes.size());
}

void AppendWide(std::string_view bytes, CodePageId code_page,
                std::wstring& out) {
  if (bytes.empty()) return;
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
  return bytes.empty() ||
         MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                             Length(bytes), nullptr, 0) > 0;
}

bool Win32CodePageCheck::IsSingleByte(CodePageId code_page) const {
  CPINFO info = {};
  return GetCPInfo(code_page, &info) && info.MaxCharSize == 1;
}

std::wstring WideFrom(std::string_view bytes, CodePageId code_page) {
  std::wstring wide;
  AppendWide(bytes, code_page, wide);
  return wide;
}

}  // namespace vosperin
