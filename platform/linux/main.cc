// Vosperin on Linux: shows a text file in a message box.
#include <clocale>
#include <string>
#include <vector>

#include "app/StartupPass.h"
#include "platform/linux/CodePage.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/box/BoxBackend.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::vector<std::string> arguments(argv, argv + argc);
  vosperin::LinuxPlatform platform(std::move(arguments),
                                   vosperin::LocaleCodePage(),
                                   &vosperin::ChooseBoxBackend);
  return vosperin::RunProgram(platform);
}
