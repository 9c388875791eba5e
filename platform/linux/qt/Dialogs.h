// The three desktop boxes, built but not yet shown, so that a caller can
// run them with exec() and a test can look inside them first.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
#define VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_

#include <memory>
#include <string>

#include "platform/linux/BoxStyle.h"
#include "platform/linux/qt/BoxDialog.h"

namespace vosperin {

/// The message box for a valid `layout`: `text` (UTF-8) as plain text,
/// wrapped between words. A text too large for the screen scrolls inside
/// the box, which never grows past the screen's available area.
std::unique_ptr<BoxDialog> BuildMessageBox(const std::string& text,
                                           const std::string& caption,
                                           const BoxLayout& layout);

/// The error dialog: error icon, `message` in a label whose lines break at
/// half the screen's width with "&" as accelerator mark, one button that is
/// both default and cancel.
std::unique_ptr<BoxDialog> BuildErrorForm(const std::string& message,
                                          const std::string& caption,
                                          const std::string& button);

/// Texts up to this many UTF-16 units are measured for a plain label; longer
/// ones go straight to the scrolling view, so that a text of megabytes is
/// never laid out before the box appears.
constexpr int kLabelTextLimit = 16 * 1024;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
