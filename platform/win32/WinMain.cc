// Vosperin on Windows: shows a text file in a message box.
#include <windows.h>

#include "app/StartupPass.h"
#include "cmdline/Arguments.h"
#include "platform/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The system hands the program one text: split here, once.
  vosperin::Win32Platform platform(instance,
                                   vosperin::SplitArguments(GetCommandLineA()));
  return vosperin::RunProgram(platform);
}
