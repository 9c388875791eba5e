#include "platform/linux/box/LineIndex.h"

#include <algorithm>
#include <cstring>

#include "encoding/TextRules.h"
#include "platform/linux/memory/LargePages.h"

namespace vosperin {
namespace {

bool IsBreak(char byte) {
  return IsLineBreak(static_cast<unsigned char>(byte));
}

// Where in `text` the next `byte` from `from` on is, or its size.
std::size_t Find(std::string_view text, std::size_t from, char byte) {
  const void* found = std::memchr(text.data() + from, byte, text.size() - from);
  return found != nullptr ? static_cast<std::size_t>(
                                static_cast<const char*>(found) - text.data())
                          : text.size();
}

// Calls `each` with where each line after the first begins: past its CR, LF,
// CR LF or LF CR. The next CR and the next LF are each found with memchr
// once.
template <typename Each>
void ForEachLineStart(std::string_view text, Each each) {
  const std::size_t size = text.size();
  std::size_t cr = Find(text, 0, '\r');
  std::size_t lf = Find(text, 0, '\n');
  while (cr < size || lf < size) {
    std::size_t next = std::min(cr, lf);
    if (next + 1 < size &&
        IsBreakPair(static_cast<unsigned char>(text[next]),
                    static_cast<unsigned char>(text[next + 1])))
      ++next;
    each(next + 1);
    if (cr <= next) cr = Find(text, next + 1, '\r');
    if (lf <= next) lf = Find(text, next + 1, '\n');
  }
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
  // Counted first, so that the index is made once, at its size, in large
  // pages where it is large: a page fault for every 4 KB of the index of a
  // million lines, and copying it as it grows, cost more than a second look
  // for the breaks.
  std::size_t count = 1;
  ForEachLineStart(text, [&count](std::size_t) { ++count; });
  starts_.reserve(count);
  AdviseLargePages(starts_.data(), count * sizeof(std::size_t));
  starts_.push_back(0);
  ForEachLineStart(text,
                   [this](std::size_t start) { starts_.push_back(start); });
}

std::size_t LineIndex::End(std::size_t line) const {
  if (line + 1 == starts_.size()) return text_.size();
  std::size_t end = starts_[line + 1];
  // A line holds no CR or LF: what ends it is its break, of one or two.
  while (end > starts_[line] && IsBreak(text_[end - 1])) --end;
  return end;
}

std::size_t LineIndex::LineAt(std::size_t offset) const {
  return static_cast<std::size_t>(
             std::upper_bound(starts_.begin(), starts_.end(), offset) -
             starts_.begin()) -
         1;
}

std::size_t LineIndex::ShownCount() const {
  const bool ends_in_break = !text_.empty() && IsBreak(text_.back());
  return starts_.size() > 1 && ends_in_break ? starts_.size() - 1
                                             : starts_.size();
}

}  // namespace vosperin
