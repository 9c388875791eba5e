#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/linux/qt/BoxText.h"
#include "platform/linux/qt/Dialogs.h"
#include "platform/linux/qt/ScrollingText.h"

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

std::unique_ptr<BoxDialog> BuildMessageBox(const std::string& text,
                                           const std::string& caption,
                                           const BoxModel& layout) {
  auto dialog = std::make_unique<BoxDialog>(layout, caption, text);
  const QRect area = AvailableArea();
  // Lines wrap at about five eighths of the screen, as the Windows box's do.
  const int max_width =
      std::min(area.width() * 5 / 8,
               area.width() - dialog->ChromeWidth() - 2 * kBoxMargin);
  const int max_height =
      std::max(area.height() - FrameAllowance(*dialog) - dialog->ChromeHeight(),
               dialog->fontMetrics().lineSpacing());

  // The box is wide enough for its caption and the title bar's buttons, up
  // to the width of the screen less room for the frame.
  const int title_bar =
      dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) +
      4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  dialog->SetMinimumBoxWidth(
      std::min(title_bar, area.width() - 2 * kBoxMargin));

  // Only a text short enough for a label is converted whole here; the
  // scrolling view converts a piece at a time.
  const QString lines = text.size() <= kLabelTextBytes
                            ? WithLineBreaks(QString::fromStdString(text))
                            : QString();
  if (text.size() <= kLabelTextBytes && lines.size() <= kLabelTextLimit) {
    auto* label = new QLabel;
    dialog->SetTextWidget(label);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(lines);
    const int width =
        std::min(WidestLine(label->fontMetrics(), lines), max_width);
    const int height = label->heightForWidth(width);
    if (height <= max_height) {
      label->setFixedSize(width, height);
      dialog->CenterOnScreen();
      return dialog;
    }
    delete label;
  }
  dialog->SetTextWidget(
      MakeScrollingText(text, max_width, max_height, dialog.get()));
  dialog->CenterOnScreen();
  return dialog;
}

}  // namespace vosperin
