#include "platform/linux/ChooseBackend.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/linux/ProgramFolder.h"
#include "platform/linux/StandardError.h"
#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/DesktopModule.h"

namespace vosperin {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without any of these no display can be opened, and the desktop module is
// not even loaded.
bool DisplayMayBeThere() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
         IsSet("QT_QPA_PLATFORM");
}

// The module as installed (VOSPERIN_MODULE_FOLDER, relative to the program's
// folder), else beside the program, as in the build tree. It stays loaded
// for the rest of the process: the backend's code and Qt's live in it.
// Functions are bound when first called, as at exec: binding all of Qt's
// up front would delay the box. A missing library or symbol version still
// fails the load itself.
void* OpenDesktopModule() {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return nullptr;
  for (const std::string& path :
       {folder + VOSPERIN_MODULE_FOLDER + "/" + kDesktopModuleFile,
        folder + kDesktopModuleFile}) {
    if (void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL))
      return module;
  }
  return nullptr;
}

// The desktop backend from the module, or null when the module or Qt is
// missing or no display opens.
std::unique_ptr<BoxBackend> LoadDesktopBackend(bool toolkit_messages) {
  void* module = OpenDesktopModule();
  if (module == nullptr) return nullptr;
  const auto entry =
      reinterpret_cast<DesktopModuleEntry>(dlsym(module, kDesktopModuleEntry));
  return std::unique_ptr<BoxBackend>(entry != nullptr ? entry(toolkit_messages)
                                                      : nullptr);
}

}  // namespace

std::unique_ptr<BoxBackend> ChooseBoxBackend(CodePageId locale,
                                             bool toolkit_messages) {
  if (DisplayMayBeThere())
    if (std::unique_ptr<BoxBackend> desktop =
            LoadDesktopBackend(toolkit_messages))
      return AlsoToStandardError(std::move(desktop), locale);
  if (std::unique_ptr<BoxBackend> terminal = MakeTerminalBackend())
    return AlsoToStandardError(std::move(terminal), locale);
  return MakeStandardErrorBackend(locale);
}

}  // namespace vosperin
