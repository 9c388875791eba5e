#include "cmdline/Timeout.h"

#include "text/ByteString.h"

namespace vosperin {

BoxTimeout ParseTimeout(const std::string& value) {
  BoxTimeout timeout;
  // Eight digits are enough for any value in range; leading zeros are
  // skipped first, so that "007" is 7.
  const std::size_t first = value.find_first_not_of('0');
  const std::string digits =
      first == std::string::npos ? std::string() : value.substr(first);
  if (digits.size() > 8 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    timeout.valid = false;
    return timeout;
  }
  const std::uint32_t seconds =
      digits.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(digits));
  if (seconds > kMaxTimeoutSeconds) {
    timeout.valid = false;
    return timeout;
  }
  timeout.seconds = seconds;
  return timeout;
}

std::string TimeoutComplaint(const std::string& value, Texts& texts) {
  // The value goes as it is, cut on a whole character: the warning's
  // writer spells what must not reach a terminal as it stands.
  constexpr std::size_t kShown = 40;
  return "vosperin: VOSPERIN_TIMEOUT=\"" + EchoedValue(value, kShown, texts) +
         "\" is not a whole number of seconds from 0 to " +
         std::to_string(kMaxTimeoutSeconds) + "; the box has no timeout";
}

}  // namespace vosperin
