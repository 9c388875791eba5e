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

constexpr int kIconSize = 32;
// The predefined control classes, as a dialog template names them.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;

// The texts, the font and the dialog's state, attached to the dialog with
// DWLP_USER for as long as it is open.
struct ErrorForm {
  const wchar_t* message;
  const wchar_t* caption;
  const wchar_t* button;
  HFONT font = nullptr;
};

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

HFONT CreateMessageFont() {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics,
                            0)) {
    if (HFONT font = CreateFontIndirectA(&metrics.lfMessageFont)) return font;
  }
  return nullptr;
}

// Places the icon, the message and the button and sizes the dialog around
// them, centred on the screen.
void LayOut(HWND dialog, HFONT font, const wchar_t* message) {
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);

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

  const int text_left = horizontal_margin + kIconSize + horizontal_spacing;
  const int text_width = text.right - text.left;
  const int text_height = text.bottom - text.top;
  const int body_height = text_height > kIconSize ? text_height : kIconSize;
  int client_width = text_left + text_width + horizontal_margin;
  if (client_width < button_width + 2 * horizontal_margin)
    client_width = button_width + 2 * horizontal_margin;
  const int button_top = vertical_margin + body_height + vertical_spacing;
  const int client_height = button_top + button_height + vertical_margin;

  SetWindowPos(GetDlgItem(dialog, kErrorFormIconId), nullptr, horizontal_margin,
               vertical_margin, kIconSize, kIconSize,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(GetDlgItem(dialog, kErrorFormMessageId), nullptr, text_left,
               vertical_margin, text_width, text_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(GetDlgItem(dialog, IDOK), nullptr,
               (client_width - button_width) / 2, button_top, button_width,
               button_height, SWP_NOZORDER | SWP_NOACTIVATE);

  RECT frame = {0, 0, client_width, client_height};
  AdjustWindowRectEx(
      &frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
      static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, (screen_width - width) / 2,
               (screen_height - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL OnInitDialog(HWND dialog, ErrorForm* form) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(form));
  form->font = CreateMessageFont();
  HFONT font = form->font != nullptr
                   ? form->font
                   : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (int id : {kErrorFormMessageId, static_cast<int>(IDOK)})
    SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                        FALSE);

  SetWindowTextW(dialog, form->caption);
  SetDlgItemTextW(dialog, kErrorFormMessageId, form->message);
  SetDlgItemTextW(dialog, IDOK, form->button);
  SendDlgItemMessageA(
      dialog, kErrorFormIconId, STM_SETICON,
      reinterpret_cast<WPARAM>(LoadIconA(nullptr, SystemResource(IDI_HAND))),
      0);
  LayOut(dialog, font, form->message);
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

void OnDestroy(ErrorForm* form) {
  if (form->font != nullptr) DeleteObject(form->font);
  form->font = nullptr;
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
    case WM_DESTROY:
      OnDestroy(form);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowErrorFormDialog(HWND owner, const wchar_t* message,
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
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog_template.Get(),
                          owner, &DialogProc, reinterpret_cast<LPARAM>(&form));
}

}  // namespace vosperin
