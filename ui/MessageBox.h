// The message box that shows the text, and the application title.
#ifndef VOSPERIN_UI_MESSAGEBOX_H_
#define VOSPERIN_UI_MESSAGEBOX_H_

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace vosperin {

/// Sets the application window's text, the label of the program's task-bar
/// entry.
void SetApplicationTitle(const std::string& title, Boxes& boxes);

/// Shows `box` (its text, caption and style, closing by itself after its
/// timeout unless that is 0) in the standard message box. Returns 0 when
/// the box could not be created, kIdTimedOut when it closed by itself,
/// else the button's ID. The text and the caption end at their first NUL;
/// the text is handed over, so that the platform may free it once it has
/// what the box shows.
std::int32_t ShowTextBox(BoxSettings box, Boxes& boxes);

}  // namespace vosperin

#endif  // VOSPERIN_UI_MESSAGEBOX_H_
