// Vosperin on Linux: shows a text file in a message box.
#include <clocale>
#include <string>
#include <vector>

#include "app/StartupPass.h"
#include "platform/linux/ChooseBackend.h"
#include "platform/linux/CodePage.h"
#include "platform/linux/LinuxPlatform.h"

int main(int argc, char** argv) {
  // A program starts in the "C" locale. This takes up the user's from the environment, and has to
  // come before the code page is asked for.
  std::setlocale(LC_ALL, "");
  std::vector<std::string> arguments(argv, argv + argc);
  const vosperin::CodePageId locale = vosperin::LocaleCodePage();
  // The backend is chosen only when the platform calls this.
  vosperin::LinuxPlatform platform(
      std::move(arguments), locale, [locale](bool toolkit_messages) {
        return vosperin::ChooseBoxBackend(locale, toolkit_messages);
      });
  return vosperin::RunProgram(platform);
}
