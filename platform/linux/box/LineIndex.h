// Where each line of a UTF-8 text begins, found in one pass. Lines break at
// CR, LF, CR LF or LF CR; CR CR and LF LF are two breaks. Both boxes lay out
// only the lines in sight, and find them here without reading the text
// before them.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_

#include <algorithm>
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

  /// Where a long line is cut near byte `grid`, the end of a part of it:
  /// just after the last space in the `reach` bytes before `grid`, or else
  /// at the start of the UTF-8 character at `grid`. Cuts made on a grid
  /// wider than twice `reach` keep their order, and no part is empty.
  std::size_t CutBefore(std::size_t grid, std::size_t reach) const;

  /// A line longer than `part` bytes is laid out a part at a time: it is
  /// cut on a grid of `part` bytes from its start, each cut moved back by
  /// CutBefore within half a part. The number of parts of line `line` (an
  /// empty line has one).
  std::size_t PartCount(std::size_t line, std::size_t part) const;

  /// Where part `index` of line `line` begins.
  std::size_t PartStart(std::size_t line, std::size_t index,
                        std::size_t part) const;

  /// The part of line `line` that holds byte `offset`, where part i begins
  /// at `part_start(i)`: PartStart, or a place a little before it.
  template <typename PartStartOf>
  std::size_t PartAt(std::size_t line, std::size_t offset, std::size_t part,
                     PartStartOf part_start) const {
    const std::size_t count = PartCount(line, part);
    const std::size_t start = Start(line);
    std::size_t index =
        std::min((std::max(offset, start) - start) / part, count - 1);
    // A part may begin a little before its place on the grid.
    if (index + 1 < count && offset >= part_start(index + 1)) ++index;
    return index;
  }

  /// The lines as an editor counts them: a break at the very end ends the
  /// last line rather than starting one.
  std::size_t ShownCount() const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_LINEINDEX_H_
