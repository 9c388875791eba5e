// The application window: a top-level window of zero width and height that
// carries the program's task-bar entry and owns its boxes and dialogs.
#ifndef VOSPERIN_PLATFORM_WIN32_APPLICATIONWINDOW_H_
#define VOSPERIN_PLATFORM_WIN32_APPLICATIONWINDOW_H_

#include <windows.h>

namespace vosperin {

class ApplicationWindow {
 public:
  /// Creates the window with `title` as its text and shows it. Nothing of
  /// it is drawn, having no size; only its task-bar entry is seen.
  ApplicationWindow(HINSTANCE instance, const char* title);
  /// Destroys the window if the system has not done so already.
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  /// The window, or null when it could not be created.
  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam,
                                     LPARAM lparam);
  void OnNcDestroy(HWND window);

  HWND window_ = nullptr;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_WIN32_APPLICATIONWINDOW_H_
