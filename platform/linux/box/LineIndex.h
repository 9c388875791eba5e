// Where each line of a UTF-8 text begins, found in one pass. Lines break at
// CR, LF, CR LF or LF CR; CR CR and LF LF are two breaks. Both boxes lay out
// only the lines in sight, and find them here without reading the text
// before them; TextPieces cuts a long one into pieces.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace vosperin {

class LineIndex {
 public:
  /// Indexes `text`, which must outlive this object. Holds one offset per
  /// line: this is the memory the text costs beyond its bytes.
  explicit LineIndex(std::string_view text);

  std::string_view Text() const { return text_; }

  /// The number of lines: one more than the line breaks.
  std::size_t Count() const { return starts_.size(); }

  /// Where line `line` begins.
  std::size_t Start(std::size_t line) const { return starts_[line]; }

  /// Where line `line`'s bytes end, before its line break.
  std::size_t End(std::size_t line) const;

  /// The line that holds byte `offset`; a byte of a line break counts for
  /// the line before it, an offset past the end for the last line.
  std::size_t LineAt(std::size_t offset) const;

  /// The lines as an editor counts them: a break at the very end ends the
  /// last line rather than starting one.
  std::size_t ShownCount() const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_
