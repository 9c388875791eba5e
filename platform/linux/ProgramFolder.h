// Where the running program lies: what it finds beside itself (the desktop
// module, the message catalogs) is found from there, installed or in the
// build tree.
#ifndef VOSPERIN_PLATFORM_LINUX_PROGRAMFOLDER_H_
#define VOSPERIN_PLATFORM_LINUX_PROGRAMFOLDER_H_

#include <string>

namespace vosperin {

/// The path of the running program file, or empty when the system does
/// not say.
std::string ProgramPath();

/// The folder of the running program with a trailing "/", or empty when
/// the system does not say.
std::string ProgramFolder();

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_PROGRAMFOLDER_H_
