// A test-only probe: starts the program with a given command line, finds the
// message box or dialog it shows, prints what is in it, closes it with a
// chosen button or key, and prints the program's exit status.
//
//   vosperin_probe PROGRAM TAIL-HEX
//                  [press=ID | key=enter | key=escape | key=none]
//                  [hold=FILE] [rect] [layout] [wait-for=FILE]
//
// TAIL-HEX is the command line after the program's path, its ANSI bytes in
// hex, so that no byte is converted on the way. hold=FILE keeps FILE open
// for reading while the program runs; rect prints where the box is; layout
// prints the sizes of its icon and its client area, and each control whose
// text does not fit inside it in the system's message font;
// wait-for=FILE waits until FILE exists before closing the box (so that a
// screenshot can be taken). Without press= or key= it presses Enter; with
// key=none it leaves the box alone, for a box that closes by itself.
//
// Output, one item a line, texts as GetWindowTextW gives them, in UTF-8
// (so that a box shows the same text under any ANSI code page), control
// characters written as \r, \n, \t or \xHH:
//   title=<the program's application window>   (when it has one)
//   application=<width>x<height> enabled|disabled   (of that window)
//   caption=<the box's caption>
//   icon                                        (when the box shows one)
//   text=<the box's text: the static with ID 0xFFFF>
//   button=<ID>[*] <caption>                    (left to right, * default)
//   icon=<width>x<height>, client=<width>x<height>,
//   clipped=<ID> <text's size> in <control's size>        (with layout)
//   exit=<the program's exit status>
// The probe's own status is 0, or 2 when something did not happen in time.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 20000;
constexpr DWORD kPollMs = 50;

std::wstring WideWindowText(HWND window) {
  std::vector<wchar_t> text(65536);
  const int length =
      GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return std::wstring(text.data(), length > 0 ? length : 0);
}

std::string WindowText(HWND window) {
  const std::wstring text = WideWindowText(window);
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr,
                                       0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// `bytes` as they are, but for control bytes.
std::string Escaped(const std::string& bytes) {
  std::string line;
  for (unsigned char byte : bytes) {
    if (byte == '\r') {
      line += "\\r";
    } else if (byte == '\n') {
      line += "\\n";
    } else if (byte == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      line += escaped;
    } else {
      line += static_cast<char>(byte);
    }
  }
  return line;
}

// One line of output: "name=bytes".
void PrintItem(const std::string& name, const std::string& bytes) {
  const std::string line = name + "=" + Escaped(bytes) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

std::string FromHex(const char* hex) {
  std::string bytes;
  for (std::size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
    const char pair[3] = {hex[i], hex[i + 1], '\0'};
    bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
  }
  return bytes;
}

// The program's visible top-level windows: its box or dialog, and its
// application window.
struct ProgramWindows {
  DWORD process_id;
  HWND box = nullptr;
  HWND application = nullptr;
};

BOOL CALLBACK CollectProgramWindow(HWND window, LPARAM windows_pointer) {
  auto* windows = reinterpret_cast<ProgramWindows*>(windows_pointer);
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  if (process_id != windows->process_id || !IsWindowVisible(window))
    return TRUE;
  if (ClassOf(window) == "#32770") {
    if (windows->box == nullptr) windows->box = window;
  } else if (windows->application == nullptr) {
    windows->application = window;
  }
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(window);
  return TRUE;
}

void PrintBox(HWND box) {
  PrintItem("caption", WindowText(box));
  std::vector<HWND> children;
  EnumChildWindows(box, &CollectChild, reinterpret_cast<LPARAM>(&children));

  HWND text = nullptr;
  std::vector<HWND> buttons;
  bool icon = false;
  for (HWND child : children) {
    if (!IsWindowVisible(child)) continue;
    const std::string name = ClassOf(child);
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if (lstrcmpiA(name.c_str(), "Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        icon = icon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
      } else if (GetDlgCtrlID(child) == 0xFFFF) {
        text = child;
      }
    } else if (lstrcmpiA(name.c_str(), "Button") == 0) {
      buttons.push_back(child);
    }
  }
  if (icon) {
    std::printf("icon\n");
    std::fflush(stdout);
  }
  if (text != nullptr) PrintItem("text", WindowText(text));

  std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) {
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  for (HWND button : buttons) {
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    const bool is_default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    PrintItem("button", std::to_string(GetDlgCtrlID(button)) +
                            (is_default ? "* " : " ") + WindowText(button));
  }
}

// The extent of `control`'s text as the control draws it, in the system's
// message font at the screen's scale, which the box and the dialog must use:
// a static control wraps at its width, a button keeps one line.
SIZE TextExtent(HWND control, bool is_static, LONG width, HFONT font) {
  const std::wstring text = WideWindowText(control);
  const HDC dc = GetDC(control);
  const HGDIOBJ old_font = SelectObject(dc, font);
  UINT format = DT_CALCRECT | DT_EXPANDTABS;
  if (is_static) {
    format |= DT_WORDBREAK;
    if ((GetWindowLongPtrA(control, GWL_STYLE) & SS_NOPREFIX) != 0)
      format |= DT_NOPREFIX;
  } else {
    format |= DT_SINGLELINE;
  }
  RECT needed = {0, 0, width, 0};
  DrawTextW(dc, text.c_str(), -1, &needed, format);
  SelectObject(dc, old_font);
  ReleaseDC(control, dc);
  return SIZE{needed.right - needed.left, needed.bottom - needed.top};
}

void PrintLayout(HWND box) {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
  std::vector<HWND> children;
  EnumChildWindows(box, &CollectChild, reinterpret_cast<LPARAM>(&children));
  std::string clipped;
  for (HWND child : children) {
    if (!IsWindowVisible(child)) continue;
    const std::string name = ClassOf(child);
    const bool is_static = lstrcmpiA(name.c_str(), "Static") == 0;
    if (!is_static && lstrcmpiA(name.c_str(), "Button") != 0) continue;
    RECT client;
    GetClientRect(child, &client);
    if (is_static &&
        (GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      std::printf("icon=%ldx%ld\n", client.right, client.bottom);
      continue;
    }
    const SIZE text = TextExtent(child, is_static, client.right, font);
    if (text.cx > client.right || text.cy > client.bottom) {
      clipped += "clipped=" + std::to_string(GetDlgCtrlID(child)) + " " +
                 std::to_string(text.cx) + "x" + std::to_string(text.cy) +
                 " in " + std::to_string(client.right) + "x" +
                 std::to_string(client.bottom) + "\n";
    }
  }
  DeleteObject(font);
  RECT client;
  GetClientRect(box, &client);
  std::printf("client=%ldx%ld\n%s", client.right, client.bottom,
              clipped.c_str());
  std::fflush(stdout);
}

// Closes the box: a button's command, or a key sent to the control that
// has the focus, which the box's dialog manager turns into a command.
void Close(HWND box, const std::string& action) {
  if (action == "key=none") return;
  if (action.rfind("press=", 0) == 0) {
    const int id = std::atoi(action.c_str() + 6);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
    return;
  }
  const WPARAM key = action == "key=escape" ? VK_ESCAPE : VK_RETURN;
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread);
  const HWND target = thread.hwndFocus != nullptr ? thread.hwndFocus : box;
  PostMessageA(target, WM_KEYDOWN, key, 1);
  PostMessageA(target, WM_KEYUP, key, 0xC0000001);
}

bool WaitForFile(const std::string& file) {
  for (DWORD waited = 0; waited < kTimeoutMs; waited += kPollMs) {
    if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES)
      return true;
    Sleep(kPollMs);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM TAIL-HEX [options]\n", argv[0]);
    return 2;
  }
  // Bytes as they are: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
  // Sizes in the screen's own pixels, at any scale.
  SetProcessDPIAware();
  std::string action = "key=enter", hold, wait_for;
  bool print_rect = false, print_layout = false;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("hold=", 0) == 0)
      hold = option.substr(5);
    else if (option.rfind("wait-for=", 0) == 0)
      wait_for = option.substr(9);
    else if (option == "rect")
      print_rect = true;
    else if (option == "layout")
      print_layout = true;
    else
      action = option;
  }

  HANDLE held = INVALID_HANDLE_VALUE;
  if (!hold.empty()) {
    held = CreateFileA(hold.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
      std::fprintf(stderr, "cannot hold %s: %lu\n", hold.c_str(),
                   GetLastError());
      return 2;
    }
  }

  std::string command_line = std::string("\"") + argv[1] + "\"";
  command_line += FromHex(argv[2]);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start %s: %lu\n", argv[1], GetLastError());
    return 2;
  }

  // Wait for the box, or for the program to end without one.
  ProgramWindows windows{process.dwProcessId};
  for (DWORD waited = 0; windows.box == nullptr; waited += kPollMs) {
    if (waited >= kTimeoutMs) {
      std::printf("timeout: no box\n");
      TerminateProcess(process.hProcess, 2);
      return 2;
    }
    if (WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) break;
    EnumWindows(&CollectProgramWindow, reinterpret_cast<LPARAM>(&windows));
  }

  if (windows.box != nullptr) {
    // The box is visible once its controls are made; let it settle.
    Sleep(200);
    if (windows.application != nullptr) {
      PrintItem("title", WindowText(windows.application));
      RECT rect;
      GetWindowRect(windows.application, &rect);
      std::printf(
          "application=%ldx%ld %s\n", rect.right - rect.left,
          rect.bottom - rect.top,
          IsWindowEnabled(windows.application) ? "enabled" : "disabled");
      std::fflush(stdout);
    }
    PrintBox(windows.box);
    if (print_rect) {
      RECT rect;
      GetWindowRect(windows.box, &rect);
      std::printf("rect=%ldx%ld+%ld+%ld\n", rect.right - rect.left,
                  rect.bottom - rect.top, rect.left, rect.top);
      std::fflush(stdout);
    }
    if (print_layout) PrintLayout(windows.box);
    if (!wait_for.empty() && !WaitForFile(wait_for)) {
      std::printf("timeout: no %s\n", wait_for.c_str());
      TerminateProcess(process.hProcess, 2);
      return 2;
    }
    Close(windows.box, action);
  }

  if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0) {
    std::printf("timeout: still running\n");
    TerminateProcess(process.hProcess, 2);
    return 2;
  }
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  std::printf("exit=%lu\n", status);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  return 0;
}
