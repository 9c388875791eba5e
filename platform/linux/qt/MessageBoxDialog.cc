#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/linux/qt/Dialogs.h"

namespace vosperin {
namespace {

// The screen's area left by panels and docks.
QRect AvailableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry()
                           : QRect(0, 0, 640, 480);
}

// Room kept for the title bar and frame the window manager adds.
int FrameAllowance(const QWidget& dialog) {
  return dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight) + kBoxMargin;
}

}  // namespace

void PlaceText(BoxDialog& dialog, ScrollingText* view, std::size_t bytes,
               int max_width) {
  const QRect area = AvailableArea();
  // The buttons wrap onto more rows where one row is wider than the screen.
  dialog.FitButtons(area.width() - 2 * kBoxMargin);
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  max_width =
      std::max(1, std::min(max_width, area.width() - dialog.ChromeWidth() -
                                          2 * kBoxMargin - bar));
  const int max_height =
      std::max(area.height() - FrameAllowance(dialog) - dialog.ChromeHeight(),
               dialog.fontMetrics().lineSpacing());
  dialog.SetTextWidget(view);
  const QSize whole = bytes <= kMeasuredTextBytes
                          ? view->WholeTextSize(max_width, max_height)
                          : QSize();
  if (whole.isValid() && whole.height() <= max_height) {
    view->SetTextArea(whole.width(), whole.height(), false);
  } else {
    view->SetTextArea(max_width, max_height, true);
  }
  dialog.CenterOnScreen();
}

std::unique_ptr<BoxDialog> BuildMessageBox(std::string_view text,
                                           const std::string& caption,
                                           const BoxModel& layout,
                                           const BoxLook& look) {
  auto dialog = std::make_unique<BoxDialog>(layout, caption, text);
  const QRect area = AvailableArea();
  // The box is wide enough for its caption and the title bar's buttons, up
  // to the width of the screen less room for the frame.
  const int title_bar =
      dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) +
      4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  dialog->SetMinimumBoxWidth(
      std::min(title_bar, area.width() - 2 * kBoxMargin));
  auto* view = new ScrollingText(text);
  // A family the user names, such as "monospace" to keep the columns of a
  // table in line; before the text is measured, so the box fits it.
  if (!look.font_family.empty()) {
    QFont font = view->font();
    font.setFamilies({QString::fromStdString(look.font_family)});
    view->setFont(font);
  }
  // Lines wrap at about five eighths of the screen, as the Windows box's do.
  PlaceText(*dialog, view, text.size(), area.width() * 5 / 8);
  return dialog;
}

}  // namespace vosperin
