// The usage and the version: what "/?", "--help" and "--version" show.
#ifndef VOSPERIN_UI_USAGE_H_
#define VOSPERIN_UI_USAGE_H_

#include <string>

namespace vosperin {

/// The program's version, as the build names it.
std::string VersionText();

/// How the program is started, its switches and its exit statuses; ASCII,
/// lines ending in LF. `long_help_options` adds the "--help" and
/// "--version" forms where the platform takes them.
std::string UsageText(bool long_help_options);

}  // namespace vosperin

#endif  // VOSPERIN_UI_USAGE_H_
