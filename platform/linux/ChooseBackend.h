// The one choice of where the Linux layer shows its boxes.
#ifndef VOSPERIN_PLATFORM_LINUX_CHOOSEBACKEND_H_
#define VOSPERIN_PLATFORM_LINUX_CHOOSEBACKEND_H_

#include <memory>

#include "platform/linux/CodePage.h"
#include "platform/linux/box/BoxBackend.h"

namespace vosperin {

/// Picks the backend once: a display that can be opened wins, then the
/// controlling terminal, each with its error dialogs also on standard
/// error; else standard error alone, in the locale's character set
/// `locale`. The desktop toolkit's own warnings reach standard error only
/// with `toolkit_messages`.
std::unique_ptr<BoxBackend> ChooseBoxBackend(CodePageId locale,
                                             bool toolkit_messages);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_CHOOSEBACKEND_H_
