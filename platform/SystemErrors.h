// System error codes, in Windows numbering on every platform: what the file
// operations of the seam come back with, and what the failure report names.
#ifndef VOSPERIN_PLATFORM_SYSTEMERRORS_H_
#define VOSPERIN_PLATFORM_SYSTEMERRORS_H_

#include <cstdint>

namespace vosperin {

using SystemError = std::uint32_t;

constexpr SystemError kNoError = 0;
constexpr SystemError kErrorFileNotFound = 2;
constexpr SystemError kErrorPathNotFound = 3;
constexpr SystemError kErrorTooManyOpenFiles = 4;
constexpr SystemError kErrorAccessDenied = 5;
constexpr SystemError kErrorInvalidHandle = 6;
/// ERROR_GEN_FAILURE, "a device attached to the system is not functioning":
/// Windows' own catch-all for a failed operation.
constexpr SystemError kErrorGeneralFailure = 31;
constexpr SystemError kErrorSharingViolation = 32;
constexpr SystemError kErrorFilenameTooLong = 206;
constexpr SystemError kErrorIoDevice = 1117;
constexpr SystemError kErrorCantResolveFilename = 1921;

// The run-time library's own input/output codes, which share the numbering.
constexpr SystemError kErrorReadPastEnd = 100;
constexpr SystemError kErrorDiskWrite = 101;
constexpr SystemError kErrorInvalidInput = 106;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_SYSTEMERRORS_H_
