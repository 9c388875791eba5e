// The three desktop boxes, built but not yet shown, so that a caller can
// run them with exec() and a test can look inside them first.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
#define VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_

#include <cstddef>
#include <memory>
#include <string>

#include "platform/linux/BoxModel.h"
#include "platform/linux/qt/BoxDialog.h"

namespace vosperin {

/// The message box for a valid `layout`: `text` (UTF-8) as plain text,
/// wrapped between words. A text too large for the screen scrolls inside
/// the box, which never grows past the screen's available area. The box
/// refers to `text` (for Ctrl+C, and to fill its scrolling view while it is
/// up), so `text` must outlive it.
std::unique_ptr<BoxDialog> BuildMessageBox(const std::string& text,
                                           const std::string& caption,
                                           const BoxModel& layout);
std::unique_ptr<BoxDialog> BuildMessageBox(std::string&& text,
                                           const std::string& caption,
                                           const BoxModel& layout) = delete;

/// The error dialog: error icon, `message` in a label whose lines break at
/// half the screen's width with "&" as accelerator mark, one button that is
/// both default and cancel. The box refers to `message`, which must outlive
/// it.
std::unique_ptr<BoxDialog> BuildErrorForm(const std::string& message,
                                          const std::string& caption,
                                          const std::string& button);
std::unique_ptr<BoxDialog> BuildErrorForm(std::string&& message,
                                          const std::string& caption,
                                          const std::string& button) = delete;

/// Texts up to this many UTF-16 units are measured for a plain label; longer
/// ones go straight to the scrolling view, so that a text of megabytes is
/// never laid out before the box appears.
constexpr int kLabelTextLimit = 16 * 1024;

/// A UTF-8 text longer than this many bytes has more than kLabelTextLimit
/// UTF-16 units once its line breaks are rewritten (each unit comes from at
/// most four bytes: a CR LF pair is two, a character three, half of one
/// outside the BMP two, an invalid sequence four), so it goes to the
/// scrolling view without being converted whole first.
constexpr std::size_t kLabelTextBytes = 4 * kLabelTextLimit;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
