// The view for a text too large for the screen: styled like the box's
// label, it scrolls inside the box. A text of megabytes appears as fast as
// a short one: the view gets the first lines at once and the rest a piece
// at a time once the box is up, and it lays out only the lines in sight.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace vosperin {

/// A read-only view of `lines` ("\n"-separated) without a frame or focus,
/// wrapping between words, `width` pixels of text wide (its scroll bar
/// comes on top of that) and `height` high, in `parent`.
QPlainTextEdit* MakeScrollingText(const QString& lines, int width, int height,
                                  QWidget* parent);

/// UTF-16 units the view gets before the box is shown, and then with each
/// turn of the event loop.
constexpr int kFirstPiece = 32 * 1024;
constexpr int kLaterPiece = 256 * 1024;

/// Where the piece of `lines` that starts at `start` ends: after the last
/// line break within `size` units, or at `size` units when there is none
/// (never between the two halves of a surrogate pair), or at the end.
qsizetype PieceEnd(const QString& lines, qsizetype start, qsizetype size);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
