#include "platform/win32/WideText.h"

#include <climits>

#include "platform/encoding/Utf8.h"

namespace vosperin {
namespace {

constexpr CodePageId kProgramCodePage = kCodePageShiftJis;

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

CodePageId Win32CodePageNamed(std::string_view name) {
  const CodePageId code_page = CodePageNamed(name);
  // UTF-16 and UTF-32 are read beneath the reader, not converted here.
  const bool read_as_units =
      code_page == kCodePageUtf16Le || code_page == kCodePageUtf16Be ||
      code_page == kCodePageUtf32Le || code_page == kCodePageUtf32Be;
  if (code_page == kUndecided) return kUndecided;
  return read_as_units || IsValidCodePage(code_page) ? code_page : kUndecided;
}

std::wstring WideFrom(std::string_view bytes, CodePageId code_page) {
  std::wstring wide;
  AppendWide(bytes, code_page, wide);
  return wide;
}

std::string ProgramTextForDialogs(std::string_view cp932) {
  if (GetACP() == kProgramCodePage) return std::string(cp932);
  const std::wstring wide = WideFrom(cp932, kProgramCodePage);
  const int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(),
                                         static_cast<int>(wide.size()), nullptr,
                                         0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                      utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

std::wstring DialogWide(std::string_view text) {
  if (GetACP() == kProgramCodePage) return WideFrom(text, CP_ACP);
  std::wstring wide;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of ASCII and valid UTF-8, then a run of the other bytes.
    std::size_t end = i;
    while (end < text.size()) {
      const std::size_t length =
          Utf8SequenceLength(bytes + end, text.size() - end);
      if (length == 0) break;
      end += length;
    }
    AppendWide(text.substr(i, end - i), CP_UTF8, wide);
    i = end;
    while (end < text.size() &&
           Utf8SequenceLength(bytes + end, text.size() - end) == 0) {
      // A lead byte takes the byte after it, whatever that is.
      end += IsDBCSLeadByte(bytes[end]) && end + 1 < text.size() ? 2 : 1;
    }
    AppendWide(text.substr(i, end - i), CP_ACP, wide);
    i = end;
  }
  return wide;
}

}  // namespace vosperin
