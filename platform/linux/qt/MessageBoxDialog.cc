#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/linux/qt/BoxText.h"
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

// A text that does not fit the screen: a view styled like the label that
// scrolls. It lays out only the lines in sight, so megabytes cost little
// before the box appears.
QWidget* ScrollingText(BoxDialog& dialog, const QString& lines, int width,
                       int height) {
  auto* view = new QPlainTextEdit;
  dialog.SetTextWidget(view);
  view->setReadOnly(true);
  view->setUndoRedoEnabled(false);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::NoFocus);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->setWordWrapMode(QTextOption::WordWrap);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->document()->setDocumentMargin(0);
  view->setPlainText(lines);
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view->setFixedSize(width + bar, height);
  return view;
}

}  // namespace

std::unique_ptr<BoxDialog> BuildMessageBox(const std::string& text,
                                           const std::string& caption,
                                           const BoxLayout& layout) {
  auto dialog = std::make_unique<BoxDialog>(layout, caption, text);
  const QString lines = WithLineBreaks(QString::fromStdString(text));
  const QRect area = AvailableArea();
  // Lines wrap at about five eighths of the screen, as the Windows box's do.
  const int max_width =
      std::min(area.width() * 5 / 8,
               area.width() - dialog->ChromeWidth() - 2 * kBoxMargin);
  const int max_height =
      std::max(area.height() - FrameAllowance(*dialog) - dialog->ChromeHeight(),
               dialog->fontMetrics().lineSpacing());

  if (lines.size() <= kLabelTextLimit) {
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
  ScrollingText(*dialog, lines, max_width, max_height);
  dialog->CenterOnScreen();
  return dialog;
}

}  // namespace vosperin
