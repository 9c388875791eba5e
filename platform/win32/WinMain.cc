// Vosperin on Windows: shows a text file in a message box.
#include <windows.h>

#include "app/StartupPass.h"
#include "platform/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  vosperin::Win32Platform platform(instance);
  return vosperin::RunProgram(platform);
}
