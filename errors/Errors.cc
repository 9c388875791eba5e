/*
 * Throws the program's errors, each stamped with the return address of the function that raises
 * it, which lies in the caller's code.
 */
#include "errors/Errors.h"

#if defined(_MSC_VER)
#include <intrin.h>
// Inlined, the function would have no return address of its own.
#define VOSPERIN_NOINLINE __declspec(noinline)
#define VOSPERIN_CALLER() reinterpret_cast<std::uintptr_t>(_ReturnAddress())
#else
#define VOSPERIN_NOINLINE __attribute__((noinline))
#define VOSPERIN_CALLER() \
  reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))
#endif

namespace vosperin {

VOSPERIN_NOINLINE void RaiseConvertError(const std::string& text) {
  throw EConvertError(text, VOSPERIN_CALLER());
}

VOSPERIN_NOINLINE void RaiseInOutError(SystemError code) {
  throw EInOutError(code, VOSPERIN_CALLER());
}

}  // namespace vosperin
