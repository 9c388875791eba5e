// The three desktop boxes, built but not yet shown, so that a caller can
// run them with exec() and a test can look inside them first.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
#define VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/BoxSettings.h"
#include "platform/linux/box/BoxModel.h"
#include "platform/linux/qt/BoxDialog.h"
#include "platform/linux/qt/ScrollingText.h"

namespace vosperin {

/// The message box for a valid `layout`: `text` (UTF-8) as plain text,
/// wrapped between words. A text too large for the screen scrolls inside
/// the box, which never grows past the screen's available area. The box
/// refers to `text` (for Ctrl+C, and to fill its scrolling view while it is
/// up), so `text` must outlive it. The box draws what `look` asks for: the
/// text in the font family `look.font_family` (VOSPERIN_FONT) where one is
/// named, at the box's size.
std::unique_ptr<BoxDialog> BuildMessageBox(std::string_view text,
                                           const std::string& caption,
                                           const BoxModel& layout,
                                           const BoxLook& look = BoxLook());

/// The error dialog of `layout` (ErrorFormModel): error icon, `message`
/// with "&" as accelerator mark, its lines broken at half the screen's
/// width (scrolling, should it be taller than the screen), one button that
/// is both default and cancel. The box refers to `message` (for Ctrl+C),
/// which must outlive it.
std::unique_ptr<BoxDialog> BuildErrorForm(std::string_view message,
                                          const std::string& caption,
                                          const BoxModel& layout);

/// Texts up to this many bytes are laid out to find the box's size, until
/// they are taller than the screen leaves; longer ones scroll, at the
/// largest size the screen leaves, so that a text of megabytes is never
/// laid out before the box appears.
constexpr std::size_t kMeasuredTextBytes = 64 * 1024;

/// Puts `view`, showing a text of `bytes`, beside the icon of `dialog`: at
/// most `max_width` pixels wide and as high as the screen leaves. A text of
/// up to kMeasuredTextBytes that fits takes the size it needs; any other
/// scrolls. The buttons wrap where one row of them is wider than the screen,
/// and the box is centred on the screen.
void PlaceText(BoxDialog& dialog, ScrollingText* view, std::size_t bytes,
               int max_width);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_DIALOGS_H_
