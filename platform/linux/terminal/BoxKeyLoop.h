// The terminal box's answer to its keys: each key read from the screen is
// turned into what it does (move the focus, scroll the text, press a
// button), as the box model says, and the box is drawn again until a
// button closes it.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXKEYLOOP_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXKEYLOOP_H_

#include <cstdint>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/terminal/BoxScreen.h"

namespace vosperin {

/// Shows the box of `content` on `screen` until a button closes it, and
/// returns that button's ID. Help never closes it. Returns 0 when the
/// screen is interrupted (before anything is drawn, if it already is).
/// When the terminal goes away the box is closed: Escape's answer, or
/// kIdNoAnswer where Escape has none. A timeout is counted down; when it
/// passes the box returns kIdTimedOut.
std::int32_t RunBoxLoop(const BoxRequest& content, BoxScreen& screen);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXKEYLOOP_H_
