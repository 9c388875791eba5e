/*
 * Builds the error box: the message's accelerator marks become underlines in a scrolling text,
 * which PlaceText then sizes and puts in the dialog.
 */
#include <QGuiApplication>
#include <QScreen>

#include "encoding/TextRules.h"
#include "platform/linux/qt/Dialogs.h"

namespace vosperin {

std::unique_ptr<BoxDialog> BuildErrorForm(std::string_view message,
                                          const std::string& caption,
                                          const BoxModel& layout) {
  auto dialog = std::make_unique<BoxDialog>(layout, caption, message);

  std::vector<std::size_t> underlined;
  std::string shown = WithAcceleratorMarks(std::string(message), &underlined);
  // Read before the move below empties the string; PlaceText measures only texts up to
  // kMeasuredTextBytes.
  const std::size_t bytes = shown.size();
  // The view must own this text, which is local here.
  ScrollingText* view = ScrollingText::Keeping(std::move(shown));
  view->SetUnderlined(std::move(underlined));
  // Lines break at half the screen's width; shorter ones keep their width.
  const QScreen* screen = QGuiApplication::primaryScreen();
  PlaceText(*dialog, view, bytes,
            screen != nullptr ? screen->geometry().width() / 2 : 320);
  return dialog;
}

}  // namespace vosperin
