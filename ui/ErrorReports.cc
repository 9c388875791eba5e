#include "ui/ErrorReports.h"

#include <cstdio>

#include "app/Errors.h"
#include "platform/Platform.h"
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
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (platform.IsLeadByte(static_cast<unsigned char>(path[i])))
      ++i;
    else if (path[i] == '\\')
      start = i + 1;
  }
  return CutToBytes(std::string_view(path).substr(start), kMaxModuleName,
                    platform);
}

std::string HexPosition(std::uintptr_t address, std::uintptr_t origin) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X",
                static_cast<unsigned>((address - origin) & 0xFFFFFFFFu));
  return digits;
}

}  // namespace

void ShowErrorDialog(const std::string& message, Platform& platform) {
  platform.ShowErrorForm(message.c_str(),
                         platform.ProgramText(SErrorCaption).c_str(),
                         platform.ProgramText(SOkButton).c_str());
}

std::string FailureText(const Exception& error, Platform& platform) {
  const std::string message = error.Message(platform);
  const char* suffix = !message.empty() && message.back() != '.' ? "." : "";
  const std::string text =
      FillPattern(platform.ProgramText(SFailurePattern),
                  {error.KindName(), ModuleName(platform),
                   HexPosition(error.RaiseAddress(), platform.ModuleBase()),
                   message, suffix});
  return CutToBytes(text, kMaxFailureText, platform);
}

void ReportFailure(const Exception& error, Platform& platform) {
  platform.ShowFailureBox(FailureText(error, platform).c_str(),
                          platform.ProgramText(SFailureCaption).c_str());
}

}  // namespace vosperin
