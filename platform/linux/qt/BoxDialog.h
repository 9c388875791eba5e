// The frame every desktop box shares, laid out like the Windows message
// box: a light panel with the icon at the left and the text beside it, and
// below it a row of buttons in Windows order, centred. The frame maps Qt's
// events back to Windows results: a button returns its ID, Escape and the
// close button return the style's escape result (or do nothing), a
// button's accelerator letter presses it without Alt, and Ctrl+C copies
// the box as text.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_BOXDIALOG_H_
#define VOSPERIN_PLATFORM_LINUX_QT_BOXDIALOG_H_

#include <QDialog>
#include <string>
#include <vector>

#include "platform/linux/box/BoxModel.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace vosperin {

class BoxDialog : public QDialog {
 public:
  /// A box with the buttons, icon, default button and escape result of
  /// `layout`. `caption` is the window title as it stands (an empty one
  /// stays empty); `caption` and `copied_text` (UTF-8) are what Ctrl+C
  /// copies with the buttons. The box refers to `copied_text` rather than
  /// copy a text of megabytes, so `copied_text` must outlive it: the
  /// backend builds and destroys its boxes within the call that passes it.
  BoxDialog(const BoxModel& layout, const std::string& caption,
            std::string_view copied_text);

  /// Puts the widget that shows the text beside the icon. The caller sizes
  /// it; the box takes the size its parts need and cannot be resized.
  void SetTextWidget(QWidget* text);

  /// Height of everything but the text: the panel's margins and the button
  /// row. The text may be as high as the screen leaves after this.
  int ChromeHeight() const;
  /// Width of everything beside the text: the icon and the margins.
  int ChromeWidth() const;

  /// The buttons, left to right.
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }
  /// The icon's label (no pixmap when the style has no icon).
  QLabel* IconLabel() const { return icon_; }

  /// Makes the box at least `width` pixels wide, as for a long caption.
  void SetMinimumBoxWidth(int width);

  /// Makes the buttons as narrow as their captions, then puts them on more
  /// rows, until a row is at most `width` pixels wide.
  void FitButtons(int width);

  /// What a screen reader says of the box after its caption: the icon's
  /// meaning, then the text as it is shown.
  QString SpokenDescription() const;

  /// Places the box in the middle of the screen's available area, its top
  /// left corner on the screen.
  void CenterOnScreen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  /// A screen reader reads the box whole as it appears, as an alert.
  void showEvent(QShowEvent* event) override;
  /// Ctrl+C copies the box also while the text has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// Escape and the close button: the escape result, or nothing at all.
  void reject() override;

 private:
  void OnButton(std::size_t index);
  void CopyToClipboard() const;

  BoxModel layout_;
  std::string caption_;
  std::string_view copied_text_;  // Not owned; see the constructor.
  std::vector<QPushButton*> buttons_;
  QLabel* icon_ = nullptr;
  QHBoxLayout* text_row_ = nullptr;
  QWidget* text_ = nullptr;
  QWidget* button_panel_ = nullptr;
};

/// Margin around the text panel and the button row, in pixels.
constexpr int kBoxMargin = 12;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_BOXDIALOG_H_
