#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/linux/qt/BoxText.h"
#include "platform/linux/qt/Dialogs.h"

namespace vosperin {

std::unique_ptr<BoxDialog> BuildErrorForm(const std::string& message,
                                          const std::string& caption,
                                          const std::string& button) {
  auto dialog =
      std::make_unique<BoxDialog>(ErrorFormModel(button), caption, message);

  auto* label = new QLabel;
  dialog->SetTextWidget(label);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setText(AcceleratorMarkup(QString::fromStdString(message)));

  // Lines break at half the screen's width; shorter ones keep their width.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int half = screen != nullptr ? screen->geometry().width() / 2 : 320;
  const QString shown =
      WithLineBreaks(QString::fromStdString(WithoutAccelerator(message)));
  const int width = std::min(WidestLine(label->fontMetrics(), shown), half);
  label->setFixedSize(width, label->heightForWidth(width));
  dialog->CenterOnScreen();
  return dialog;
}

}  // namespace vosperin
