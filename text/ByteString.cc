#include "text/ByteString.h"

#include "platform/Platform.h"

namespace vosperin {

std::string CutToBytes(std::string_view text, std::size_t max_bytes,
                       Texts& texts) {
  if (text.size() <= max_bytes) return std::string(text);
  std::size_t end = 0;
  while (end < max_bytes) {
    const std::size_t width = texts.CharacterLength(text.substr(end));
    if (end + width > max_bytes) break;
    end += width;
  }
  return std::string(text.substr(0, end));
}

std::string EchoedValue(std::string_view text, std::size_t max_bytes,
                        Texts& texts) {
  std::string shown = CutToBytes(text, max_bytes, texts);
  if (shown.size() < text.size()) shown += "...";
  return shown;
}

std::string_view UpToFirstNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace vosperin
