// The floor for the Windows box: the least a Windows program does to show a
// text file in the system's message box, with the box's style 0 (OK). The
// benchmark times it beside the program on the same file under Wine.
//   vosperin_message_box_floor FILE CAPTION
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string text;
  if (std::FILE* file = std::fopen(argv[1], "rb")) {
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
      text.append(block, got);
    std::fclose(file);
  }
  return MessageBoxA(nullptr, text.c_str(), argv[2], MB_OK) == IDOK ? 0 : 1;
}
