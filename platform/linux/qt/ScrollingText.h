// The view for a text too large for the screen: styled like the box's
// label, it scrolls inside the box. A text of megabytes appears as fast as
// a short one: the view gets the first lines at once and the rest a piece
// at a time once the box is up, and it lays out only the lines in sight.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_

#include <cstddef>
#include <string>

class QPlainTextEdit;
class QWidget;

namespace vosperin {

/// A read-only view of `text` (UTF-8, line breaks as WithLineBreaks reads
/// them) without a frame, wrapping between words, `width` pixels
/// of text wide (its scroll bar comes on top of that) and `height` high, in
/// `parent`. The view reads `text` until it holds all of it, so `text` must
/// outlive the view: the backend's box never outlives the call it shows.
QPlainTextEdit* MakeScrollingText(const std::string& text, int width,
                                  int height, QWidget* parent);
QPlainTextEdit* MakeScrollingText(std::string&& text, int width, int height,
                                  QWidget* parent) = delete;

/// Bytes of the text the view gets before the box is shown, and then with
/// each turn of the event loop (see PieceEnd for where a piece ends).
constexpr std::size_t kFirstPiece = 32 * 1024;
constexpr std::size_t kLaterPiece = 256 * 1024;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
