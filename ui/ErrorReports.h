// The error dialog for the faults the program expects, and the failure
// report for the errors nothing catches.
#ifndef VOSPERIN_UI_ERRORREPORTS_H_
#define VOSPERIN_UI_ERRORREPORTS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MessageIds.h"

namespace vosperin {

class Exception;
class Platform;
class Texts;

/// Failure-report texts are built in a buffer of 256 bytes.
constexpr std::size_t kMaxFailureText = 255;

/// Shows `message`, in the encoding of the user's bytes, in the modal error
/// dialog; returns when it is closed: true when it closed by itself after
/// `timeout_seconds` (0: it waits for an answer).
bool ShowErrorDialog(const std::string& message, Platform& platform,
                     std::uint32_t timeout_seconds);

/// Shows one of the program's own texts in the error dialog.
bool ShowErrorDialog(MessageId message, Platform& platform,
                     std::uint32_t timeout_seconds);

/// The message of `error`, in the encoding of the user's bytes.
std::string ErrorMessage(const Exception& error, Texts& texts);

/// The failure report's text: kind, module name, position of the raise in
/// the code, message and a closing "." where the message has none, at most
/// 255 bytes, cut on a character boundary.
std::string FailureText(std::string_view kind_name, std::string_view message,
                        std::uintptr_t raise_address, Platform& platform);

/// The failure report's text for `error`.
std::string FailureText(const Exception& error, Platform& platform);

/// Shows the failure report; true when it closed by itself after
/// `timeout_seconds` (0: it waits). The caller then ends the process with
/// status 1.
bool ReportFailure(const Exception& error, Platform& platform,
                   std::uint32_t timeout_seconds);

}  // namespace vosperin

#endif  // VOSPERIN_UI_ERRORREPORTS_H_
