/*
 * Words errors for the user and throws them. A thrown error carries only its data and an address;
 * Message looks up the wording when called, so it needs the platform only then.
 */
#include "app/Errors.h"

#include "ui/Messages.h"

#if defined(_MSC_VER)
#include <intrin.h>
// Inlined into its caller, a Raise function would record the return address of that caller instead
// of the place that raised the error.
#define VOSPERIN_NOINLINE __declspec(noinline)
#define VOSPERIN_CALLER() reinterpret_cast<std::uintptr_t>(_ReturnAddress())
#else
#define VOSPERIN_NOINLINE __attribute__((noinline))
#define VOSPERIN_CALLER() \
  reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))
#endif

namespace vosperin {

std::string EConvertError::Message(Platform& platform) const {
  return FillPattern(platform.ProgramText(SInvalidInteger), {text_});
}

std::string EInOutError::Message(Platform& platform) const {
  switch (code_) {
    case 2:
      return platform.ProgramText(SFileNotFound);
    case 3:
      return platform.ProgramText(SInvalidFilename);
    case 4:
      return platform.ProgramText(STooManyOpenFiles);
    case 5:
      return platform.ProgramText(SAccessDenied);
    case 100:
      return platform.ProgramText(SEndOfFile);
    case 101:
      return platform.ProgramText(SDiskFull);
    case 106:
      return platform.ProgramText(SInvalidInput);
    default:
      // A code without wording of its own is shown as a number: 32 puts "32" into the pattern.
      return FillPattern(platform.ProgramText(SInOutError),
                         {std::to_string(code_)});
  }
}

std::string EOutOfMemory::Message(Platform& platform) const {
  return platform.ProgramText(SOutOfMemory);
}

VOSPERIN_NOINLINE void RaiseConvertError(const std::string& text) {
  throw EConvertError(text, VOSPERIN_CALLER());
}

VOSPERIN_NOINLINE void RaiseInOutError(SystemError code) {
  throw EInOutError(code, VOSPERIN_CALLER());
}

}  // namespace vosperin
