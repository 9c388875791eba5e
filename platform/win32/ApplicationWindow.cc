#include "platform/win32/ApplicationWindow.h"

namespace vosperin {
namespace {

// A system icon or cursor ID as the ANSI functions take it, UNICODE or not.
template <typename Id>
LPCSTR SystemResource(Id id) {
  return reinterpret_cast<LPCSTR>(id);
}

constexpr char kClassName[] = "VosperinApplication";

ATOM RegisterApplicationClass(HINSTANCE instance, WNDPROC window_proc) {
  WNDCLASSA window_class = {};
  // No redraw styles: the window is never drawn.
  window_class.style = 0;
  // Every message goes through ApplicationWindow::WindowProc.
  window_class.lpfnWndProc = window_proc;
  // No extra bytes: the object is kept in GWLP_USERDATA.
  window_class.cbClsExtra = 0;
  window_class.cbWndExtra = 0;
  // The program's own module.
  window_class.hInstance = instance;
  // The task-bar entry shows the program's icon, or the standard
  // application icon in a module that has none.
  window_class.hIcon = LoadIconA(instance, SystemResource(1));
  if (window_class.hIcon == nullptr)
    window_class.hIcon = LoadIconA(nullptr, SystemResource(IDI_APPLICATION));
  window_class.hCursor = LoadCursorA(nullptr, SystemResource(IDC_ARROW));
  // Nothing to paint: the window has no size.
  window_class.hbrBackground = nullptr;
  // No menu.
  window_class.lpszMenuName = nullptr;
  window_class.lpszClassName = kClassName;
  return RegisterClassA(&window_class);
}

}  // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const char* title) {
  RegisterApplicationClass(instance, &ApplicationWindow::WindowProc);
  // A captioned pop-up gets a task-bar entry; with zero width and height,
  // centred on the screen, nothing of it shows.
  const int left = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int top = GetSystemMetrics(SM_CYSCREEN) / 2;
  window_ = CreateWindowExA(
      0, kClassName, title,
      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
      left, top, 0, 0, nullptr, nullptr, instance, this);
  // Shown without taking the activation: there is nothing of it to use, and
  // the box that follows takes it (where Wine draws through X, activating
  // it first costs the box some 20 ms, a tenth of its time to appear).
  if (window_ != nullptr) {
    ShowWindow(window_, SW_SHOWNA);
    UpdateWindow(window_);
  }
}

ApplicationWindow::~ApplicationWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT CALLBACK ApplicationWindow::WindowProc(HWND window, UINT message,
                                               WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<ApplicationWindow*>(
      GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && message == WM_NCDESTROY) self->OnNcDestroy(window);
  return DefWindowProcA(window, message, wparam, lparam);
}

void ApplicationWindow::OnNcDestroy(HWND window) {
  // Destroyed by the system (a session ending): the object lets go of it.
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  window_ = nullptr;
}

}  // namespace vosperin
