// The errors that nothing in the start-up pass catches. They end the program
// through the failure report, which words them (ui/ErrorReports.h).
#ifndef VOSPERIN_ERRORS_ERRORS_H_
#define VOSPERIN_ERRORS_ERRORS_H_

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace vosperin {

class Exception {
 public:
  virtual ~Exception() = default;
  /// "EConvertError" or "EInOutError".
  virtual const char* KindName() const = 0;
  /// Where in the program's code the error was raised.
  std::uintptr_t RaiseAddress() const { return raise_address_; }

 protected:
  explicit Exception(std::uintptr_t raise_address)
      : raise_address_(raise_address) {}

 private:
  std::uintptr_t raise_address_;
};

/// A text that is not a valid integer.
class EConvertError : public Exception {
 public:
  EConvertError(std::string text, std::uintptr_t raise_address)
      : Exception(raise_address), text_(std::move(text)) {}
  const char* KindName() const override { return "EConvertError"; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

/// A failed file operation, with the system's error code.
class EInOutError : public Exception {
 public:
  EInOutError(SystemError code, std::uintptr_t raise_address)
      : Exception(raise_address), code_(code) {}
  const char* KindName() const override { return "EInOutError"; }
  SystemError Code() const { return code_; }

 private:
  SystemError code_;
};

/// Memory ran out: the text was larger than the memory left. Where it ran
/// out is not known, so the position counts as the origin.
class EOutOfMemory : public Exception {
 public:
  explicit EOutOfMemory(std::uintptr_t origin) : Exception(origin) {}
  const char* KindName() const override { return "EOutOfMemory"; }
};

/// Raise the errors, recording the caller's position in the code.
[[noreturn]] void RaiseConvertError(const std::string& text);
[[noreturn]] void RaiseInOutError(SystemError code);

}  // namespace vosperin

#endif  // VOSPERIN_ERRORS_ERRORS_H_
