#include "platform/win32/ErrorForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace vosperin {
namespace {

// What the error dialog looks like after the system told it that its
// screen's scale is now `dpi`, proposing the place `suggested`.
struct Rescaled {
  bool shown = false;
  SIZE icon = {};
  LONG font_height = 0;
  SIZE button = {};
  POINT place = {};
};

struct FindDialog {
  HWND dialog = nullptr;
  static BOOL CALLBACK Visit(HWND window, LPARAM self) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0) {
      reinterpret_cast<FindDialog*>(self)->dialog = window;
      return FALSE;
    }
    return TRUE;
  }
};

// Shows the dialog; another thread waits for it, sends it WM_DPICHANGED as
// the system does when the dialog moves to another screen, measures it and
// presses its button.
Rescaled ShowAndRescale(UINT dpi, RECT suggested) {
  Rescaled seen;
  const DWORD dialog_thread = GetCurrentThreadId();
  std::thread helper([&] {
    FindDialog found;
    for (int waited = 0; found.dialog == nullptr && waited < 10000;
         waited += 10) {
      Sleep(10);
      EnumThreadWindows(dialog_thread, &FindDialog::Visit,
                        reinterpret_cast<LPARAM>(&found));
    }
    if (found.dialog == nullptr) return;
    const HWND dialog = found.dialog;
    SendMessageA(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    seen.shown = true;
    RECT rect;
    GetClientRect(GetDlgItem(dialog, kErrorFormIconId), &rect);
    seen.icon = SIZE{rect.right, rect.bottom};
    const auto font = reinterpret_cast<HFONT>(
        SendDlgItemMessageA(dialog, kErrorFormMessageId, WM_GETFONT, 0, 0));
    LOGFONTA logical = {};
    if (GetObjectA(font, sizeof logical, &logical) != 0)
      seen.font_height = std::labs(logical.lfHeight);
    // Not the dialog's client area: its frame stays at the scale the
    // system really has, which this message does not change.
    GetClientRect(GetDlgItem(dialog, IDOK), &rect);
    seen.button = SIZE{rect.right, rect.bottom};
    GetWindowRect(dialog, &rect);
    seen.place = POINT{rect.left, rect.top};
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ShowErrorFormDialog(nullptr, L"Vosperin: a message\rover two lines", L"Error",
                      L"OK");
  helper.join();
  return seen;
}

// Each row: the new scale, and the icon's size there.
struct ScaleRow {
  UINT dpi;
  int icon_size;
};

class ErrorFormScaleTest : public testing::TestWithParam<ScaleRow> {};

// Moved to a screen of another scale, the dialog is laid out again for it:
// the icon drawn at that size, the message font and the button scaled with
// it, at the place the system proposes.
TEST_P(ErrorFormScaleTest, LaysItselfOutAgainForTheNewScale) {
  const RECT suggested = {40, 30, 400, 300};
  const Rescaled base = ShowAndRescale(96, suggested);
  const Rescaled scaled = ShowAndRescale(GetParam().dpi, suggested);
  ASSERT_TRUE(base.shown && scaled.shown);

  EXPECT_EQ(scaled.icon.cx, GetParam().icon_size);
  EXPECT_EQ(scaled.icon.cy, GetParam().icon_size);
  // The font's height scales with the rounding of the system's metrics.
  EXPECT_NEAR(scaled.font_height * 96.0 / GetParam().dpi, base.font_height, 1)
      << base.font_height << " at 96, " << scaled.font_height;
  // The button is sized in dialog units of that font.
  const double ratio = GetParam().dpi / 96.0;
  EXPECT_NEAR(scaled.button.cx, base.button.cx * ratio, base.button.cx * 0.2)
      << base.button.cx << " at 96, " << scaled.button.cx;
  EXPECT_NEAR(scaled.button.cy, base.button.cy * ratio, base.button.cy * 0.2)
      << base.button.cy << " at 96, " << scaled.button.cy;
  EXPECT_EQ(scaled.place.x, suggested.left);
  EXPECT_EQ(scaled.place.y, suggested.top);
}

INSTANTIATE_TEST_SUITE_P(Scales, ErrorFormScaleTest,
                         testing::Values(ScaleRow{120, 40},   // 125%
                                         ScaleRow{144, 48},   // 150%
                                         ScaleRow{192, 64}),  // 200%
                         [](const testing::TestParamInfo<ScaleRow>& row) {
                           return "Dpi" + std::to_string(row.param.dpi);
                         });

}  // namespace
}  // namespace vosperin
