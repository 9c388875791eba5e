/*
 * Passes the title and the box settings on to the platform, after ShowTextBox has ended its own
 * copy's strings at their first NUL.
 */
#include "ui/MessageBox.h"

#include <utility>

#include "platform/Platform.h"
#include "text/ByteString.h"

namespace vosperin {

void SetApplicationTitle(const std::string& title, Boxes& boxes) {
  boxes.SetApplicationTitle(title.c_str());
}

std::int32_t ShowTextBox(BoxSettings box, Boxes& boxes) {
  box.text.bytes.resize(UpToFirstNul(box.text.bytes).size());
  box.caption.resize(UpToFirstNul(box.caption).size());
  return boxes.ShowMessageBox(std::move(box));
}

}  // namespace vosperin
