// The modal error dialog: the system's error icon, a word-wrapped message
// and one button that both Enter and Escape press.
#ifndef VOSPERIN_PLATFORM_WIN32_ERRORFORM_H_
#define VOSPERIN_PLATFORM_WIN32_ERRORFORM_H_

#include <windows.h>

namespace vosperin {

/// Control IDs, so that a test program can read the dialog as it reads a
/// message box.
constexpr int kErrorFormIconId = 20;
constexpr int kErrorFormMessageId = 0xFFFF;

/// Shows the dialog owned by `owner` and returns when it is closed, with
/// the result it was ended with (IDOK from its button). The
/// texts are UTF-16, so that they read right under any ANSI code page; "&"
/// in `message` marks an accelerator, as in any static control. The dialog is
/// centred on the screen, in the system's message font, its message broken
/// into lines at half the screen's width. It is laid out for the scale of the
/// screen it is on, and again when it moves to a screen of another scale.
int ShowErrorFormDialog(HWND owner, const wchar_t* message,
                        const wchar_t* caption, const wchar_t* button);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_ERRORFORM_H_
