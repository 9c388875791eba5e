/*
 * Turns an exception into a text and shows it in a box. ReportFailure runs the whole path:
 * ErrorMessage picks the wording by dynamic type and error code, then FailureText joins it with
 * the kind name, the module name and the raise position and cuts the result to its limit.
 * ShowErrorDialog is a separate path that takes a ready message and adds only caption and button.
 * No state is kept here between calls.
 */
#include "ui/ErrorReports.h"

#include <cstdio>

#include "errors/Errors.h"
#include "platform/Platform.h"
#include "platform/ProgramName.h"
#include "text/ByteString.h"
#include "ui/Messages.h"

namespace vosperin {
namespace {

constexpr std::size_t kMaxModulePath = 256;
constexpr std::size_t kMaxModuleName = 63;

// The part of the program file's path after its last backslash.
std::string ModuleName(Platform& platform) {
  const std::string path =
      CutToBytes(platform.ModuleFileName(), kMaxModulePath, platform);
  // 0x5C can also be the second byte of a double-byte character, as in 83 5C; the lead-byte test
  // keeps it from passing as a separator.
  return CutToBytes(AfterLastBackslash(path,
                                       [&platform](unsigned char byte) {
                                         return platform.IsLeadByte(byte);
                                       }),
                    kMaxModuleName, platform);
}

std::string HexPosition(std::uintptr_t address, std::uintptr_t origin) {
  // Eight digits and the NUL: the mask keeps the difference to 32 bits, so it never needs a ninth.
  // 0x401234 from 0x400000 gives 00001234; an address below the origin wraps, so 0 gives FFC00000.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X",
                static_cast<unsigned>((address - origin) & 0xFFFFFFFFu));
  return digits;
}

}  // namespace

bool ShowErrorDialog(MessageId message, Platform& platform,
                     std::uint32_t timeout_seconds) {
  return ShowErrorDialog(platform.ProgramText(message), platform,
                         timeout_seconds);
}

bool ShowErrorDialog(const std::string& message, Platform& platform,
                     std::uint32_t timeout_seconds) {
  // The temporary strings behind these pointers live until the call returns.
  return platform.ShowErrorForm(
      message.c_str(), platform.ProgramText(SErrorCaption).c_str(),
      platform.ProgramText(SOkButton).c_str(), timeout_seconds);
}

std::string ErrorMessage(const Exception& error, Texts& texts) {
  if (const auto* convert = dynamic_cast<const EConvertError*>(&error))
    return FillPattern(texts.ProgramText(SInvalidInteger), {convert->Text()});
  if (dynamic_cast<const EOutOfMemory*>(&error) != nullptr)
    return texts.ProgramText(SOutOfMemory);
  const auto* in_out = dynamic_cast<const EInOutError*>(&error);
  // Other kinds have no wording, and FailureText adds no full stop to an empty message.
  if (in_out == nullptr) return {};
  switch (in_out->Code()) {
    case kErrorFileNotFound:
      return texts.ProgramText(SFileNotFound);
    case kErrorPathNotFound:
      return texts.ProgramText(SInvalidFilename);
    case kErrorTooManyOpenFiles:
      return texts.ProgramText(STooManyOpenFiles);
    case kErrorAccessDenied:
      return texts.ProgramText(SAccessDenied);
    case kErrorReadPastEnd:
      return texts.ProgramText(SEndOfFile);
    case kErrorDiskWrite:
      return texts.ProgramText(SDiskFull);
    case kErrorInvalidInput:
      return texts.ProgramText(SInvalidInput);
    default:
      return FillPattern(texts.ProgramText(SInOutError),
                         {std::to_string(in_out->Code())});
  }
}

std::string FailureText(std::string_view kind_name, std::string_view message,
                        std::uintptr_t raise_address, Platform& platform) {
  const char* suffix = !message.empty() && message.back() != '.' ? "." : "";
  const std::string text = FillPattern(
      platform.ProgramText(SFailurePattern),
      {kind_name, ModuleName(platform),
       HexPosition(raise_address, platform.ModuleBase()), message, suffix});
  // The cut falls on the joined text, so a long message loses its own tail and the closing stop.
  return CutToBytes(text, kMaxFailureText, platform);
}

std::string FailureText(const Exception& error, Platform& platform) {
  return FailureText(error.KindName(), ErrorMessage(error, platform),
                     error.RaiseAddress(), platform);
}

bool ReportFailure(const Exception& error, Platform& platform,
                   std::uint32_t timeout_seconds) {
  return platform.ShowFailureBox(FailureText(error, platform).c_str(),
                                 platform.ProgramText(SFailureCaption).c_str(),
                                 timeout_seconds);
}

}  // namespace vosperin
