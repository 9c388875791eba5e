#include "ui/MessageBox.h"

#include <utility>

#include "platform/Platform.h"
#include "text/ByteString.h"

namespace vosperin {

void SetApplicationTitle(const std::string& title, Platform& platform) {
  platform.SetApplicationTitle(title.c_str());
}

std::int32_t ShowTextBox(EncodedText text, const std::string& caption,
                         std::uint16_t style, std::uint32_t timeout_seconds,
                         Platform& platform) {
  text.bytes.resize(UpToFirstNul(text.bytes).size());
  // The style is widened with zero high bits: flags above 0xFFFF cannot be
  // asked for.
  return platform.ShowMessageBox(std::move(text), UpToFirstNul(caption),
                                 static_cast<std::uint32_t>(style),
                                 timeout_seconds);
}

}  // namespace vosperin
