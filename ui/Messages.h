// The program's own texts and the texts its dialogs borrow from the system:
// `SBadOption`, `SNotFound`, `SBoxNoMemory`, the captions and the failure
// report's pattern, by their ids (platform/MessageIds.h). The platform
// words each in the user's language and in the encoding it shows
// (Platform::ProgramText); the user's bytes, in that same encoding, are
// joined to it after that, and nothing else is ever joined to it.
#ifndef VOSPERIN_UI_MESSAGES_H_
#define VOSPERIN_UI_MESSAGES_H_

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/MessageIds.h"

namespace vosperin {

/// Fills the directives of `pattern` ("%s", "%d", "%p") in order with
/// `values`, which are already formatted. Nothing in a value is read as a
/// directive; "%%" stands for one "%".
std::string FillPattern(std::string_view pattern,
                        std::initializer_list<std::string_view> values);

}  // namespace vosperin

#endif  // VOSPERIN_UI_MESSAGES_H_
