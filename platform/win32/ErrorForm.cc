#include "platform/win32/ErrorForm.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vosperin {
namespace {

// A system icon or cursor ID as the ANSI functions take it, UNICODE or not.
template <typename Id>
LPCSTR SystemResource(Id id) {
  return reinterpret_cast<LPCSTR>(id);
}

// The icon's size at 100% scale (96 dots per inch).
constexpr int kIconSize = 32;
constexpr int kDefaultDpi = 96;
// The predefined control classes, as a dialog template names them.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;

// The texts, and the font and icon made for the scale of the screen the
// dialog is on, attached to the dialog with DWLP_USER for as long as it is
// open.
struct ErrorForm {
  const wchar_t* message;
  const wchar_t* caption;
  const wchar_t* button;
  HFONT font = nullptr;
  HICON icon = nullptr;
};

// The per-monitor scaling functions of Windows 10 (1607 and 1703), looked up
// when the program runs so that it still starts on Windows 7 and 8. A null
// member is a function this system lacks.
struct DpiFunctions {
  UINT(WINAPI* get_dpi_for_window)(HWND) = nullptr;
  BOOL(WINAPI* system_parameters_info_for_dpi)
  (UINT, UINT, void*, UINT, UINT) = nullptr;
  BOOL(WINAPI* adjust_window_rect_ex_for_dpi)
  (RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  BOOL(WINAPI* set_dialog_dpi_change_behavior)
  (HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS) = nullptr;
};

template <typename Function>
void FindFunction(HMODULE module, const char* name, Function* function) {
  // Through a plain function pointer type, which any other converts to.
  using Plain = void (*)();
  *function = reinterpret_cast<Function>(
      reinterpret_cast<Plain>(GetProcAddress(module, name)));
}

const DpiFunctions& Dpi() {
  static const DpiFunctions functions = [] {
    DpiFunctions found;
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    FindFunction(user32, "GetDpiForWindow", &found.get_dpi_for_window);
    FindFunction(user32, "SystemParametersInfoForDpi",
                 &found.system_parameters_info_for_dpi);
    FindFunction(user32, "AdjustWindowRectExForDpi",
                 &found.adjust_window_rect_ex_for_dpi);
    FindFunction(user32, "SetDialogDpiChangeBehavior",
                 &found.set_dialog_dpi_change_behavior);
    return found;
  }();
  return functions;
}

// The scale of the system as a whole: all screens before Windows 8.1, and
// the main screen's when the program started after it.
UINT SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

// The scale of the screen `window` is on, in dots per inch.
UINT WindowDpi(HWND window) {
  if (Dpi().get_dpi_for_window != nullptr) {
    if (const UINT dpi = Dpi().get_dpi_for_window(window)) return dpi;
  }
  return SystemDpi();
}

// An in-memory dialog template: a DLGTEMPLATE and its DLGITEMTEMPLATEs,
// each DWORD aligned, with no menu, the default class and empty texts.
// Sizes and texts are set in OnInitDialog, in pixels and in UTF-16.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, DWORD extended_style) {
    DLGTEMPLATE header = {};
    header.style = style;
    header.dwExtendedStyle = extended_style;
    Append(&header, sizeof header);
    Words({0, 0, 0});  // No menu, the dialog class "#32770", no title.
  }

  // `class_atom` is one of the predefined control classes.
  void AddItem(DWORD style, WORD id, WORD class_atom) {
    Align();
    DLGITEMTEMPLATE item = {};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.id = id;
    Append(&item, sizeof item);
    Words({0xFFFF, class_atom, 0, 0});  // Class, no text, no creation data.
    ++reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit;
  }

  const DLGTEMPLATE* Get() const {
    return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data());
  }

 private:
  void Append(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
  }
  void Words(std::initializer_list<WORD> words) {
    for (WORD word : words) Append(&word, sizeof word);
  }
  void Align() {
    while (bytes_.size() % sizeof(DWORD) != 0) bytes_.push_back(0);
  }

  // The heap aligns the template well beyond the DWORD it needs.
  std::vector<std::uint8_t> bytes_;
};

// Dialog units of `font`: the average character width and the height, as
// the dialog manager measures them.
SIZE DialogUnits(HDC dc, HFONT font) {
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SIZE alphabet = {};
  GetTextExtentPoint32A(dc,
                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                        52, &alphabet);
  SelectObject(dc, old_font);
  return SIZE{(alphabet.cx / 26 + 1) / 2, metrics.tmHeight};
}

// The system's message font at `dpi`. Where the system cannot give it for
// any scale, its font at the system's scale is scaled.
HFONT CreateMessageFont(UINT dpi) {
  // SystemParametersInfoForDpi has only a wide form.
  NONCLIENTMETRICSW wide = {};
  wide.cbSize = sizeof wide;
  if (Dpi().system_parameters_info_for_dpi != nullptr &&
      Dpi().system_parameters_info_for_dpi(SPI_GETNONCLIENTMETRICS, sizeof wide,
                                           &wide, 0, dpi)) {
    if (HFONT font = CreateFontIndirectW(&wide.lfMessageFont)) return font;
  }
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics,
                            0)) {
    LOGFONTA& font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi),
                           static_cast<int>(SystemDpi()));
    return CreateFontIndirectA(&font);
  }
  return nullptr;
}

int IconSize(UINT dpi) {
  return MulDiv(kIconSize, static_cast<int>(dpi), kDefaultDpi);
}

// The system's error icon, drawn for `dpi` rather than stretched. The
// caller destroys it.
HICON LoadErrorIcon(UINT dpi) {
  const int size = IconSize(dpi);
  return static_cast<HICON>(
      LoadImageA(nullptr, SystemResource(IDI_HAND), IMAGE_ICON, size, size, 0));
}

// Places the icon, the message and the button and sizes the dialog around
// them for the scale `dpi`: centred on its screen, or at the top left of
// `suggested`, the place the system proposes when the scale changes.
void LayOut(HWND dialog, HFONT font, const wchar_t* message, UINT dpi,
            const RECT* suggested) {
  // The screen the dialog is on, or is about to be moved to.
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(suggested != nullptr
                      ? MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)
                      : MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  const RECT& screen = monitor.rcMonitor;
  const int screen_width = screen.right - screen.left;
  const int screen_height = screen.bottom - screen.top;
  const int icon_size = IconSize(dpi);

  const HDC dc = GetDC(dialog);
  const SIZE units = DialogUnits(dc, font);
  // The message is measured as the static control draws it: word-wrapped,
  // "&" taken as an accelerator mark.
  RECT text = {0, 0, screen_width / 2, 0};
  const HGDIOBJ old_font = SelectObject(dc, font);
  DrawTextW(dc, message, -1, &text,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_LEFT);
  SelectObject(dc, old_font);
  ReleaseDC(dialog, dc);

  // Margins and spacing in dialog units (4 to a character's width, 8 to
  // its height), as standard dialogs lay them out.
  const int horizontal_margin = MulDiv(8, units.cx, 4);
  const int vertical_margin = MulDiv(8, units.cy, 8);
  const int horizontal_spacing = MulDiv(10, units.cx, 4);
  const int vertical_spacing = MulDiv(10, units.cy, 8);
  const int button_width = MulDiv(50, units.cx, 4);
  const int button_height = MulDiv(14, units.cy, 8);

  const int text_left = horizontal_margin + icon_size + horizontal_spacing;
  const int text_width = text.right - text.left;
  const int text_height = text.bottom - text.top;
  const int body_height = text_height > icon_size ? text_height : icon_size;
  int client_width = text_left + text_width + horizontal_margin;
  if (client_width < button_width + 2 * horizontal_margin)
    client_width = button_width + 2 * horizontal_margin;
  const int button_top = vertical_margin + body_height + vertical_spacing;
  const int client_height = button_top + button_height + vertical_margin;

  SetWindowPos(GetDlgItem(dialog, kErrorFormIconId), nullptr, horizontal_margin,
               vertical_margin, icon_size, icon_size,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(GetDlgItem(dialog, kErrorFormMessageId), nullptr, text_left,
               vertical_margin, text_width, text_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(GetDlgItem(dialog, IDOK), nullptr,
               (client_width - button_width) / 2, button_top, button_width,
               button_height, SWP_NOZORDER | SWP_NOACTIVATE);

  // The frame (caption, borders) at the same scale as the rest.
  RECT frame = {0, 0, client_width, client_height};
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE));
  const auto extended_style =
      static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE));
  if (Dpi().adjust_window_rect_ex_for_dpi == nullptr ||
      !Dpi().adjust_window_rect_ex_for_dpi(&frame, style, FALSE, extended_style,
                                           dpi))
    AdjustWindowRectEx(&frame, style, FALSE, extended_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = suggested != nullptr
                       ? suggested->left
                       : screen.left + (screen_width - width) / 2;
  const int top = suggested != nullptr
                      ? suggested->top
                      : screen.top + (screen_height - height) / 2;
  SetWindowPos(dialog, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes the font and the icon for `dpi`, hands them to the controls, lays
// the dialog out for them and lets go of the previous ones.
void Scale(HWND dialog, ErrorForm* form, UINT dpi, const RECT* suggested) {
  const HFONT old_font = form->font;
  const HICON old_icon = form->icon;
  form->font = CreateMessageFont(dpi);
  form->icon = LoadErrorIcon(dpi);
  HFONT font = form->font != nullptr
                   ? form->font
                   : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (int id : {kErrorFormMessageId, static_cast<int>(IDOK)})
    SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                        TRUE);
  HICON icon = form->icon != nullptr
                   ? form->icon
                   : LoadIconA(nullptr, SystemResource(IDI_HAND));
  SendDlgItemMessageA(dialog, kErrorFormIconId, STM_SETICON,
                      reinterpret_cast<WPARAM>(icon), 0);
  LayOut(dialog, font, form->message, dpi, suggested);
  if (old_font != nullptr) DeleteObject(old_font);
  if (old_icon != nullptr) DestroyIcon(old_icon);
}

BOOL OnInitDialog(HWND dialog, ErrorForm* form) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(form));
  // The dialog scales itself when it moves to a screen of another scale
  // (OnDpiChanged); the dialog manager's own scaling would stretch the
  // sizes set here without new fonts.
  if (Dpi().set_dialog_dpi_change_behavior != nullptr)
    Dpi().set_dialog_dpi_change_behavior(dialog, DDC_DISABLE_ALL,
                                         DDC_DISABLE_ALL);
  SetWindowTextW(dialog, form->caption);
  SetDlgItemTextW(dialog, kErrorFormMessageId, form->message);
  SetDlgItemTextW(dialog, IDOK, form->button);
  Scale(dialog, form, WindowDpi(dialog), nullptr);
  // TRUE: the dialog manager gives the focus to the button, the first
  // control that takes it.
  return TRUE;
}

// The one button, Enter (IDOK, the default button) and Escape or the close
// box (IDCANCEL) all close the dialog with the result OK.
BOOL OnCommand(HWND dialog, WORD id) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  EndDialog(dialog, IDOK);
  return TRUE;
}

// Moved to a screen of another scale, or that screen's scale changed:
// `dpi` is the new scale, `suggested` where the system proposes to put the
// dialog.
BOOL OnDpiChanged(HWND dialog, ErrorForm* form, UINT dpi,
                  const RECT* suggested) {
  Scale(dialog, form, dpi, suggested);
  return TRUE;
}

void OnDestroy(ErrorForm* form) {
  if (form->font != nullptr) DeleteObject(form->font);
  if (form->icon != nullptr) DestroyIcon(form->icon);
  form->font = nullptr;
  form->icon = nullptr;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam,
                            LPARAM lparam) {
  if (message == WM_INITDIALOG)
    return OnInitDialog(dialog, reinterpret_cast<ErrorForm*>(lparam));
  auto* form =
      reinterpret_cast<ErrorForm*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (form == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wparam));
    case WM_DPICHANGED:
      return OnDpiChanged(dialog, form, LOWORD(wparam),
                          reinterpret_cast<const RECT*>(lparam));
    case WM_DESTROY:
      OnDestroy(form);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ShowErrorFormDialog(HWND owner, const wchar_t* message,
                        const wchar_t* caption, const wchar_t* button) {
  // A fixed frame with a caption and a close box; no DS_SETFONT, the font
  // is the system's message font, set on each control.
  DialogTemplate dialog_template(
      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME);
  dialog_template.AddItem(SS_ICON, kErrorFormIconId, kStaticClass);
  // SS_LEFT wraps at word breaks; without SS_NOPREFIX "&" marks the
  // accelerator.
  dialog_template.AddItem(SS_LEFT, kErrorFormMessageId, kStaticClass);
  dialog_template.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, kButtonClass);

  ErrorForm form{message, caption, button};
  // A wide dialog: its controls keep the texts in UTF-16.
  return static_cast<int>(DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), dialog_template.Get(), owner, &DialogProc,
      reinterpret_cast<LPARAM>(&form)));
}

}  // namespace vosperin
