// VOSPERIN_TIMEOUT: how a script asks for a box that closes by itself, so
// that a notice shown by an unattended script cannot block it for ever.
#ifndef VOSPERIN_CMDLINE_TIMEOUT_H_
#define VOSPERIN_CMDLINE_TIMEOUT_H_

#include <cstdint>
#include <string>

namespace vosperin {

class Texts;

/// The longest timeout: its milliseconds still fit the signed 32-bit count
/// the platforms' timers take.
constexpr std::uint32_t kMaxTimeoutSeconds = 2147483;

/// The exit status, with VOSPERIN_EXIT=button, of a box that closed by
/// itself: the status timeout(1) gives to a command it had to stop.
constexpr int kTimedOutStatus = 124;

/// A value of VOSPERIN_TIMEOUT as read.
struct BoxTimeout {
  std::uint32_t seconds = 0;  ///< 0: the box waits for an answer.
  bool valid = true;  ///< False: not a whole number of seconds in range.
};

/// `value` is VOSPERIN_TIMEOUT, empty when it is not set. Decimal digits
/// only, from 0 to kMaxTimeoutSeconds; 0 and the empty value ask for no
/// timeout, as timeout(1) takes 0. Anything else is not valid, and asks
/// for no timeout either.
BoxTimeout ParseTimeout(const std::string& value);

/// The line (no line end) that tells a script its `value` was not taken,
/// for Environment::WriteWarning, which spells its controls. A long value is
/// cut after 40 bytes, on a whole character.
std::string TimeoutComplaint(const std::string& value, Texts& texts);

}  // namespace vosperin

#endif  // VOSPERIN_CMDLINE_TIMEOUT_H_
