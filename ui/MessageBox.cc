#include "ui/MessageBox.h"

#include "platform/Platform.h"

namespace vosperin {

void SetApplicationTitle(const std::string& title, Platform& platform) {
  platform.SetApplicationTitle(title.c_str());
}

std::int32_t ShowTextBox(const std::string& text, const std::string& caption,
                         std::uint16_t style, std::uint32_t timeout_seconds,
                         Platform& platform) {
  // The style is widened with zero high bits: flags above 0xFFFF cannot be
  // asked for.
  return platform.ShowMessageBox(text.c_str(), caption.c_str(),
                                 static_cast<std::uint32_t>(style),
                                 timeout_seconds);
}

}  // namespace vosperin
