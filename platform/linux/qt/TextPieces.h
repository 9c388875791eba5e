// A UTF-8 text turned into what the box shows a piece at a time, so that a
// text of megabytes never stands whole in UTF-16: the scrolling view gets
// the first piece before the box is shown and the rest while it is up.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_
#define VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace vosperin {

/// Where the piece of `text` that starts at byte `start` ends: after the
/// last CR or LF within `size` bytes; where there is none, at `size` bytes,
/// moved back to the start of the UTF-8 sequence the cut falls in (forward
/// past it when that would leave the piece empty); at the end of `text`
/// when less than `size` bytes are left.
std::size_t PieceEnd(std::string_view text, std::size_t start,
                     std::size_t size);

/// Hands out `text` (UTF-8) in pieces cut by PieceEnd, each converted to
/// UTF-16 with its line breaks as WithLineBreaks makes them. The pieces
/// joined are WithLineBreaks of the whole text: a CR LF or LF CR pair split
/// between two pieces still breaks the line once.
class TextPieces {
 public:
  /// Refers to `text`, which must outlive this object (the backend's text
  /// lives for the whole call that shows the box).
  explicit TextPieces(const std::string& text) : text_(&text) {}
  explicit TextPieces(std::string&& text) = delete;

  /// Whether every piece has been handed out.
  bool AtEnd() const { return next_ == text_->size(); }

  /// The next piece, of about `size` bytes of the text.
  QString Next(std::size_t size);

 private:
  const std::string* text_;
  std::size_t next_ = 0;
  char16_t pending_ = 0;  // See RewriteLineBreaks.
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_TEXTPIECES_H_
