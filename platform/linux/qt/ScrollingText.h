// The view that shows a box's text. It lays out only the pieces in sight
// (see TextPieces), so a text of any size, one line of megabytes included,
// appears at once, scrolls at the same cost anywhere in it, and leaves
// nothing to do once the box is up. Lines wrap between words, and a word
// longer than a row breaks at the row's end, so every character can be seen.
//
// The scroll bar counts the text's bytes: its value is where the top row
// begins, and its end is the text's end, where the last row is at the
// bottom. So the bar needs nothing but the text's size: the first paint
// lays out the rows in sight and no others, and the last screenful is laid
// out only once the view goes down. Lines, pages, the wheel, Home and End
// move by rows.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
#define VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_

#include <QAbstractScrollArea>
#include <QSize>
#include <QStringList>
#include <climits>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/box/LineIndex.h"
#include "platform/linux/box/TextPieces.h"

class QTextLayout;

namespace vosperin {

class ScrollingText : public QAbstractScrollArea {
 public:
  /// A view of `text` (UTF-8), with no frame, that takes no focus unless
  /// its owner gives it some.
  /// It refers to `text`, which must outlive it: the backend's boxes never
  /// outlive the call that shows them. Finding the lines is the memory the
  /// text costs beyond its bytes; std::bad_alloc comes from here, before
  /// the box is shown, when that memory is not there.
  explicit ScrollingText(std::string_view text, QWidget* parent = nullptr);
  /// A view of a short text made for it, which it keeps.
  static ScrollingText* Keeping(std::string text);
  ~ScrollingText() override;

  /// The text shown, all of it.
  std::string_view WholeText() const { return pieces_.WholeText(); }

  /// Underlines the characters that begin at these bytes of the text.
  void SetUnderlined(std::vector<std::size_t> offsets);

  /// The size the whole text takes at most `max_width` pixels wide: as wide
  /// as its widest line, wrapped at `max_width`. Lays it out until it is
  /// taller than `max_height`: a size taller than that says no more than
  /// that the text does not fit. For texts short enough to show without
  /// scrolling; the rows laid out are kept for the text area that follows.
  QSize WholeTextSize(int max_width, int max_height = INT_MAX);

  /// Shows the text `width` pixels wide and `height` high, with a scroll bar
  /// beside it (which adds to the width) when `scrolls`.
  void SetTextArea(int width, int height, bool scrolls);

  /// The rows in sight, top to bottom, as they are shown.
  QStringList VisibleRows();

  /// Scrolls to the first (last) row.
  void ScrollToStart();
  void ScrollToEnd();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Kept {};
  ScrollingText(Kept, std::string text);
  void Start();

  // A row: row `row` of the layout of `piece`.
  struct Position {
    TextPiece piece;
    int row = 0;
  };

  // `piece` as it is shown. A paragraph wraps as it would in one piece:
  // each piece begins where the last row of the piece before it begins, so
  // that no cut ends a row by itself. Each run of kPiecesPerRun pieces is
  // laid out so from its first, which begins at its cut: a view that jumps
  // into a line of megabytes lays out at most one run to find its rows.
  TextPiece Shown(const TextPiece& piece);
  // Where the piece with the cut `cut` (a piece as TextPieces makes it)
  // is shown from.
  std::size_t ShownBegin(const TextPiece& cut);
  TextPiece FirstShown() { return Shown(pieces_.First()); }
  TextPiece LastShown() { return Shown(pieces_.Last()); }
  // A layout of `bytes` at the view's width.
  std::unique_ptr<QTextLayout> LayOut(std::string_view bytes);
  // Breaks `layout` into rows of the view's width.
  void BreakRows(QTextLayout& layout) const;
  QTextLayout& LayoutOf(const TextPiece& piece);
  void DropLayouts();
  // Drops the layouts and where the pieces are shown from: the width
  // changed.
  void ForgetRows();
  // Drops the layouts kept when they hold more than a few screens' worth.
  void TrimLayouts();
  bool NextRow(Position& position);
  bool PreviousRow(Position& position);
  int RowHeight(Position position);
  std::size_t RowStart(Position position);
  Position RowAt(std::size_t offset);
  bool Before(const Position& a, const Position& b) const;
  // Moves the top row by `rows` (up when negative), within the text.
  void ScrollRows(int rows);
  void MoveTo(Position top);
  void OnScrollAction(int action);
  // The top row that shows the last row at the bottom of the view, found
  // when first asked for.
  const Position& LastTop();
  // The scroll bar's range and steps: the text's bytes when it `scrolls`.
  void SetScrollSteps(bool scrolls);
  int RowsPerPage() const;
  // Ends the box when memory runs out in an event: the exception must not
  // reach Qt's event loop.
  void OutOfMemory();

  std::string kept_text_;  // Empty but for Keeping.
  LineIndex lines_;
  TextPieces pieces_;
  std::vector<std::size_t> underlined_;
  std::map<std::size_t, std::unique_ptr<QTextLayout>> layouts_;
  // ShownBegin for each cut asked for, at the view's width.
  std::map<std::size_t, std::size_t> row_starts_;
  std::size_t laid_out_bytes_ = 0;  // Of the text in layouts_.
  Position top_;
  Position last_top_;
  bool last_top_found_ = false;
  // The width WholeTextSize found the text to take without wrapping, 0
  // when a row wrapped: at any width from here to the one measured at, the
  // rows laid out stay as they are.
  int unwrapped_width_ = 0;
  int measured_width_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool moving_ = false;  // The view sets the scroll bar's value itself.
  // Bytes per unit of the scroll bar, whose values are ints.
  std::size_t bytes_per_step_ = 1;
  int wheel_angle_ = 0;
};

/// A long line of the text is cut every this many bytes, give or take, and
/// laid out a piece at a time.
constexpr std::size_t kPieceBytes = 4096;

/// Pieces laid out in one run, so that the rows of a paragraph of up to
/// this many pieces (64 KB) are those of the paragraph laid
/// out whole.
constexpr std::size_t kPiecesPerRun = 16;

/// The result a box ends with when memory runs out while it is up; the
/// backend then raises std::bad_alloc.
constexpr int kOutOfMemoryResult = -2;

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_SCROLLINGTEXT_H_
