// The keys the terminal box acts on, from the keys curses reads. A terminal
// sends Alt with a character as Escape followed by that character, and
// curses, which knows no such key, hands on the Escape and then the
// character. Taken one by one, Alt+N would be Escape (Cancel) on a
// Yes/No/Cancel box; taken together it is the N that presses No, as on
// Windows and the desktop box.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_KEYDECODING_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_KEYDECODING_H_

#include <cwchar>
#include <optional>

namespace vosperin {

/// The Escape key, as a character.
constexpr wint_t kEscapeKey = 27;

/// The function keys the box acts on, as its screen names them; the
/// screen maps its own codes to these, and any other function key to
/// kOther.
enum class FunctionKey : wint_t {
  kOther,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kShiftTab,
  kEnter,   ///< The keypad's.
  kResize,  ///< The screen has changed size.
};

/// One key as the screen reads it: a character, or a function key's code
/// (a FunctionKey, which no character takes).
struct ReadKey {
  wint_t code = 0;
  bool function = false;
};

/// The key the box acts on.
struct BoxKey {
  ReadKey key;
  /// Alt was held with the character: only a button's letter answers it.
  bool alt = false;
  /// The key read after the first was part of this one. When false, that
  /// key is one of its own and comes next.
  bool took_next = false;
};

/// True for a key that may begin Alt with a character: Escape. The key
/// after it is looked at only then.
bool MayStartAltKey(ReadKey first);

/// The key the box acts on for `first`, given `next`: the key that was
/// already waiting behind it (within the terminal's escape delay), or none.
/// Escape followed by a printable character is Alt and that character;
/// Escape alone, or before anything else, is Escape.
BoxKey DecodeKey(ReadKey first, std::optional<ReadKey> next);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_KEYDECODING_H_
