#include "platform/linux/qt/ScrollingText.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "platform/linux/qt/AccessibleText.h"
#include "platform/linux/qt/Graphemes.h"

namespace vosperin {
namespace {

// Layouts kept between paints: a few screens' worth of text. A layout
// costs some tens of bytes per character; an empty line counts as 64.
constexpr std::size_t kKeptLayoutBytes = 256 * 1024;
constexpr std::size_t kLayoutOverhead = 64;

// UTF-8 bytes of `units`, a piece of valid UTF-8 converted to UTF-16.
std::size_t Utf8Length(QStringView units) {
  std::size_t bytes = 0;
  for (const QChar unit : units) {
    const char16_t code = unit.unicode();
    // Half of a pair of surrogates stands for two of the four bytes.
    bytes += code < 0x80 ? 1 : code < 0x800 || unit.isSurrogate() ? 2 : 3;
  }
  return bytes;
}

// The UTF-16 position in `units` of the character at UTF-8 byte `offset`.
int Utf16Index(QStringView units, std::size_t offset) {
  std::size_t bytes = 0;
  int index = 0;
  while (index < units.size() && bytes < offset)
    bytes += Utf8Length(units.mid(index++, 1));
  return index;
}

}  // namespace

ScrollingText::ScrollingText(std::string_view text, QWidget* parent)
    : QAbstractScrollArea(parent),
      lines_(text),
      pieces_(lines_, kPieceBytes, GraphemeStart) {
  bytes_per_step_ = text.size() / INT_MAX + 1;
  Start();
}

ScrollingText::ScrollingText(Kept, std::string text)
    : kept_text_(std::move(text)),
      lines_(kept_text_),
      pieces_(lines_, kPieceBytes, GraphemeStart) {
  Start();
}

ScrollingText* ScrollingText::Keeping(std::string text) {
  return new ScrollingText(Kept{}, std::move(text));
}

void ScrollingText::Start() {
  // A screen reader reads the whole text through this, not the rows drawn.
  InstallAccessibleFactory();
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  top_.piece = FirstShown();
  last_top_ = top_;
  last_top_found_ = true;
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { OnScrollAction(action); });
}

ScrollingText::~ScrollingText() = default;

void ScrollingText::SetUnderlined(std::vector<std::size_t> offsets) {
  underlined_ = std::move(offsets);
  std::sort(underlined_.begin(), underlined_.end());
  DropLayouts();
}

std::unique_ptr<QTextLayout> ScrollingText::LayOut(std::string_view bytes) {
  QString shown =
      QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Qt lays a form feed out as nothing at all, where it draws every other
  // control as a box. SUB, the substitute character, is drawn in its
  // place: as wide as the others, and one UTF-8 byte, as the form feed is,
  // so offsets in the row still count the text's own bytes.
  shown.replace(QChar(0x0C), QChar(0x1A));
  auto layout = std::make_unique<QTextLayout>(shown, font(), viewport());
  QTextOption option;
  // Between words, and inside a word that is longer than the row.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  return layout;
}

void ScrollingText::BreakRows(QTextLayout& layout) const {
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid();
       line = layout.createLine()) {
    line.setLineWidth(width_);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
}

TextPiece ScrollingText::Shown(const TextPiece& piece) {
  TextPiece shown = pieces_.PieceOf(piece.line, piece.index);
  TextPiece after = shown;
  shown.begin = ShownBegin(shown);
  if (pieces_.Next(after) && after.line == shown.line)
    shown.end = ShownBegin(after);
  return shown;
}

std::size_t ScrollingText::ShownBegin(const TextPiece& cut) {
  if (cut.index % kPiecesPerRun == 0) return cut.begin;
  const auto known = row_starts_.find(cut.begin);
  if (known != row_starts_.end()) return known->second;
  // The piece before, from where it is shown up to the cut: its last row
  // goes on in this piece.
  const std::size_t from = ShownBegin(pieces_.PieceOf(cut.line, cut.index - 1));
  const std::unique_ptr<QTextLayout> before =
      LayOut(pieces_.TextOf({0, 0, from, cut.begin}));
  BreakRows(*before);
  // A piece that is one row wide keeps its cut.
  const int rows = before->lineCount();
  const std::size_t start =
      rows > 1
          ? from + Utf8Length(QStringView(before->text())
                                  .left(before->lineAt(rows - 1).textStart()))
          : cut.begin;
  row_starts_[cut.begin] = start;
  return start;
}

QTextLayout& ScrollingText::LayoutOf(const TextPiece& piece) {
  std::unique_ptr<QTextLayout>& layout = layouts_[piece.begin];
  if (layout != nullptr) return *layout;
  const std::string_view bytes = pieces_.TextOf(piece);
  laid_out_bytes_ += bytes.size() + kLayoutOverhead;
  layout = LayOut(bytes);
  // The glyphs shaped to break the rows are kept to draw them: Qt would
  // otherwise shape each row again every time it is drawn.
  layout->setCacheEnabled(true);
  QList<QTextLayout::FormatRange> formats;
  for (auto it = std::lower_bound(underlined_.begin(), underlined_.end(),
                                  piece.begin);
       it != underlined_.end() && *it < piece.end; ++it) {
    QTextLayout::FormatRange range;
    range.start = Utf16Index(layout->text(), *it - piece.begin);
    range.length = range.start < layout->text().size() &&
                           layout->text()[range.start].isHighSurrogate()
                       ? 2
                       : 1;
    range.format.setFontUnderline(true);
    formats.push_back(range);
  }
  if (!formats.empty()) layout->setFormats(formats);
  BreakRows(*layout);
  return *layout;
}

void ScrollingText::ForgetRows() {
  DropLayouts();
  row_starts_.clear();
}

void ScrollingText::DropLayouts() {
  layouts_.clear();
  laid_out_bytes_ = 0;
}

void ScrollingText::TrimLayouts() {
  if (laid_out_bytes_ > kKeptLayoutBytes) DropLayouts();
}

bool ScrollingText::NextRow(Position& position) {
  if (position.row + 1 < LayoutOf(position.piece).lineCount()) {
    ++position.row;
    return true;
  }
  if (!pieces_.Next(position.piece)) return false;
  position.piece = Shown(position.piece);
  position.row = 0;
  return true;
}

bool ScrollingText::PreviousRow(Position& position) {
  if (position.row > 0) {
    --position.row;
    return true;
  }
  if (!pieces_.Previous(position.piece)) return false;
  position.piece = Shown(position.piece);
  position.row = LayoutOf(position.piece).lineCount() - 1;
  return true;
}

int ScrollingText::RowHeight(Position position) {
  return static_cast<int>(
      std::ceil(LayoutOf(position.piece).lineAt(position.row).height()));
}

std::size_t ScrollingText::RowStart(Position position) {
  const QTextLayout& layout = LayoutOf(position.piece);
  return position.piece.begin +
         Utf8Length(QStringView(layout.text())
                        .left(layout.lineAt(position.row).textStart()));
}

ScrollingText::Position ScrollingText::RowAt(std::size_t offset) {
  Position position;
  position.piece = Shown(pieces_.PieceAt(offset));
  // The rows of the piece before may reach past its cut, those of this
  // piece may end before it.
  if (offset < position.piece.begin) {
    pieces_.Previous(position.piece);
    position.piece = Shown(position.piece);
  } else if (offset >= position.piece.end && pieces_.Next(position.piece)) {
    position.piece = Shown(position.piece);
  }
  const QTextLayout& layout = LayoutOf(position.piece);
  const int index = Utf16Index(layout.text(),
                               offset - std::min(offset, position.piece.begin));
  while (position.row + 1 < layout.lineCount() &&
         layout.lineAt(position.row + 1).textStart() <= index)
    ++position.row;
  return position;
}

bool ScrollingText::Before(const Position& a, const Position& b) const {
  return a.piece.begin < b.piece.begin ||
         (a.piece.begin == b.piece.begin && a.row < b.row);
}

QSize ScrollingText::WholeTextSize(int max_width, int max_height) {
  width_ = max_width;
  ForgetRows();
  qreal widest = 0;
  qreal height = 0;
  bool wrapped = false;
  TextPiece piece = FirstShown();
  do {
    QTextLayout& layout = LayoutOf(piece);
    wrapped = wrapped || layout.lineCount() > 1;
    for (int i = 0; i < layout.lineCount(); ++i) {
      widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
      height += layout.lineAt(i).height();
    }
    TrimLayouts();
  } while (height <= max_height && pieces_.Next(piece) &&
           (piece = Shown(piece), true));
  // One pixel more than the widest line, so that no line wraps again.
  const int width =
      wrapped ? max_width
              : std::min(max_width, static_cast<int>(std::ceil(widest)) + 1);
  unwrapped_width_ = wrapped ? 0 : width;
  measured_width_ = max_width;
  return QSize(width, static_cast<int>(std::ceil(height)));
}

void ScrollingText::SetTextArea(int width, int height, bool scrolls) {
  const bool same_rows = unwrapped_width_ != 0 && width >= unwrapped_width_ &&
                         width <= measured_width_;
  unwrapped_width_ = 0;
  // Rows are drawn from the left edge at any width they were broken at,
  // right to left ones too: the rows measured are kept as they are.
  if (width != width_ && !same_rows) ForgetRows();
  width_ = width;
  height_ = height;
  setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                     : Qt::ScrollBarAlwaysOff);
  const int bar =
      scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
              : 0;
  setFixedSize(width + bar, height);
  top_ = Position{FirstShown(), 0};
  // A text that fits keeps its first row on top.
  last_top_ = top_;
  last_top_found_ = !scrolls;
  SetScrollSteps(scrolls);
  MoveTo(top_);
}

const ScrollingText::Position& ScrollingText::LastTop() {
  if (last_top_found_) return last_top_;
  Position position{LastShown(), 0};
  position.row = LayoutOf(position.piece).lineCount() - 1;
  int height = RowHeight(position);
  for (Position above = position;
       PreviousRow(above) && height + RowHeight(above) <= height_;) {
    height += RowHeight(above);
    position = above;
  }
  last_top_ = position;
  last_top_found_ = true;
  return last_top_;
}

void ScrollingText::SetScrollSteps(bool scrolls) {
  QScrollBar* bar = verticalScrollBar();
  moving_ = true;
  if (!scrolls) {
    bar->setRange(0, 0);
  } else {
    // A page of the scroll bar is about what the first screen holds: the
    // rows that are laid out to draw it.
    Position page{FirstShown(), 0};
    for (int i = 0; i < RowsPerPage() && NextRow(page); ++i) {
    }
    const int page_steps =
        std::max<int>(1, static_cast<int>(RowStart(page) / bytes_per_step_));
    bar->setRange(
        0, static_cast<int>(pieces_.WholeText().size() / bytes_per_step_));
    bar->setPageStep(page_steps);
    bar->setSingleStep(std::max(1, page_steps / RowsPerPage()));
  }
  moving_ = false;
}

int ScrollingText::RowsPerPage() const {
  return std::max(1, height_ / fontMetrics().lineSpacing() - 1);
}

void ScrollingText::MoveTo(Position top) {
  top_ = top;
  QScrollBar* bar = verticalScrollBar();
  // The last top row stands at the bar's end, the text's end.
  const int value = last_top_found_ && !Before(top_, last_top_)
                        ? bar->maximum()
                        : static_cast<int>(RowStart(top_) / bytes_per_step_);
  moving_ = true;
  bar->setValue(value);
  moving_ = false;
  viewport()->update();
}

void ScrollingText::ScrollRows(int rows) {
  TrimLayouts();
  Position top = top_;
  for (; rows > 0 && Before(top, LastTop()) && NextRow(top); --rows) {
  }
  for (; rows < 0 && PreviousRow(top); ++rows) {
  }
  MoveTo(top);
}

void ScrollingText::ScrollToStart() { MoveTo(Position{FirstShown(), 0}); }

void ScrollingText::ScrollToEnd() { MoveTo(LastTop()); }

QStringList ScrollingText::VisibleRows() {
  QStringList rows;
  Position position = top_;
  int y = 0;
  do {
    const QTextLayout& layout = LayoutOf(position.piece);
    const QTextLine line = layout.lineAt(position.row);
    rows.push_back(layout.text().mid(line.textStart(), line.textLength()));
    y += RowHeight(position);
  } while (y < height_ && NextRow(position));
  return rows;
}

void ScrollingText::OutOfMemory() {
  DropLayouts();
  if (auto* box = qobject_cast<QDialog*>(window()))
    box->done(kOutOfMemoryResult);
}

void ScrollingText::paintEvent(QPaintEvent*) {
  try {
    TrimLayouts();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    Position position = top_;
    qreal y = 0;
    do {
      const QTextLine line = LayoutOf(position.piece).lineAt(position.row);
      line.draw(&painter, QPointF(0, y - line.y()));
      y += line.height();
    } while (y < height_ && NextRow(position));
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void ScrollingText::keyPressEvent(QKeyEvent* event) {
  try {
    switch (event->key()) {
      case Qt::Key_Up:
        return ScrollRows(-1);
      case Qt::Key_Down:
        return ScrollRows(1);
      case Qt::Key_PageUp:
        return ScrollRows(-RowsPerPage());
      case Qt::Key_PageDown:
        return ScrollRows(RowsPerPage());
      case Qt::Key_Home:
        return ScrollToStart();
      case Qt::Key_End:
        return ScrollToEnd();
      default:
        event->ignore();
    }
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void ScrollingText::wheelEvent(QWheelEvent* event) {
  try {
    // A notch of the wheel is 120; it moves the rows the desktop asks for.
    wheel_angle_ += event->angleDelta().y();
    const int notches = wheel_angle_ / 120;
    wheel_angle_ -= notches * 120;
    ScrollRows(-notches * QApplication::wheelScrollLines());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void ScrollingText::scrollContentsBy(int, int) {
  // The scroll bar was dragged (a move by rows set its value already).
  if (moving_) return;
  try {
    TrimLayouts();
    const QScrollBar* bar = verticalScrollBar();
    if (bar->value() < bar->maximum()) {
      top_ = RowAt(static_cast<std::size_t>(bar->value()) * bytes_per_step_);
      if (Before(LastTop(), top_)) top_ = LastTop();
    } else {
      top_ = LastTop();
    }
    viewport()->update();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void ScrollingText::OnScrollAction(int action) {
  try {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        return ScrollRows(1);
      case QAbstractSlider::SliderSingleStepSub:
        return ScrollRows(-1);
      case QAbstractSlider::SliderPageStepAdd:
        return ScrollRows(RowsPerPage());
      case QAbstractSlider::SliderPageStepSub:
        return ScrollRows(-RowsPerPage());
      case QAbstractSlider::SliderToMinimum:
        return ScrollToStart();
      case QAbstractSlider::SliderToMaximum:
        return ScrollToEnd();
      default:
        return;
    }
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

}  // namespace vosperin
