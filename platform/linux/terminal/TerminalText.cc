#include "platform/linux/terminal/TerminalText.h"

#include <wchar.h>

#include <algorithm>

#include "encoding/Utf8.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr int kTabStop = 8;
// A cell holds a character and at most this many combining marks.
constexpr std::size_t kMaxCombining = 4;

bool IsSpace(const Glyph& glyph) {
  return !glyph.visible_control && glyph.chars.size() == 1 &&
         glyph.chars[0] == L' ';
}

// A double-width character: lines may break on either side of it, as
// Japanese text breaks between any two characters.
bool IsWide(const Glyph& glyph) {
  return !glyph.visible_control && glyph.width > 1;
}

void TrimTrailingSpaces(GlyphRow& row) {
  while (!row.empty() && IsSpace(row.back())) row.pop_back();
}

// Reads a UTF-8 text a glyph at a time from a known place, a line at a
// time: the one reading of characters, tabs, controls, "&" marks and
// combining marks that every layout of the text shares.
class GlyphReader {
 public:
  GlyphReader(std::string_view text, AmpersandRule rule, TextPosition from)
      : text_(text),
        rule_(rule),
        next_(from),
        replacement_(wcwidth(kReplacement) > 0 ? kReplacement : L'?') {}

  // The next glyph of the current line, and where reading it began (at its
  // "&" mark, if any); false at the end of the line.
  bool Next(Glyph& glyph, TextPosition* at = nullptr) {
    if (tab_spaces_left_ > 0) {
      --tab_spaces_left_;
      ++next_.column;
      glyph = tab_space_;
      if (at) *at = tab_at_;
      return true;
    }
    const TextPosition start = next_;
    bool underlined = false;
    std::size_t& i = next_.offset;
    while (i < text_.size()) {
      std::size_t length = 0;
      wchar_t c = CharAt(i, &length);
      if (IsLineBreak(c)) return false;
      if (rule_ == AmpersandRule::kAccelerator && c == L'&') {
        const bool has_next = i + 1 < text_.size();
        std::size_t next_length = 0;
        const Ampersand mark =
            ReadAmpersand(has_next, has_next ? CharAt(i + 1, &next_length) : 0);
        if (mark == Ampersand::kMarksNext) {
          underlined = true;
          ++i;
          continue;
        }
        if (mark == Ampersand::kDoubled) ++i;  // "&&" shows as one "&".
      }
      i += length;
      if (at) *at = start;
      if (c == L'\t') {
        // Spaces up to the next tab stop, the first one now.
        glyph = {L" ", 1, false, underlined};
        tab_spaces_left_ = kTabStop - next_.column % kTabStop - 1;
        ++next_.column;
        tab_space_ = glyph;
        tab_at_ = start;
        // A tab's spaces stay plain spaces, so that a row never begins
        // inside a tab.
        TakeMarks(nullptr);
        return true;
      }
      if (IsControl(c)) {
        const std::string ascii = ControlSpelling(c);
        const std::wstring spelling(ascii.begin(), ascii.end());
        const int width = static_cast<int>(spelling.size());
        glyph = {spelling, width, true, underlined};
        next_.column += width;
        TakeMarks(nullptr);
        return true;
      }
      int width = wcwidth(c);
      if (width == 0) {
        // A combining mark with no character before it (at the start of a
        // line) is shown on a space, as a lone mark is printed.
        glyph = {std::wstring(1, L' ') + c, 1, false, underlined};
        next_.column += 1;
        TakeMarks(&glyph);
        return true;
      }
      if (width < 0) {
        c = replacement_;
        width = wcwidth(c) > 0 ? wcwidth(c) : 1;
      }
      glyph = {std::wstring(1, c), width, false, underlined};
      next_.column += width;
      TakeMarks(&glyph);
      return true;
    }
    return false;
  }

  // Goes past the break that ends the current line; false at the end of the
  // text.
  bool NextLine() {
    std::size_t& i = next_.offset;
    if (i >= text_.size()) return false;
    if (i + 1 < text_.size() &&
        IsBreakPair(static_cast<unsigned char>(text_[i]),
                    static_cast<unsigned char>(text_[i + 1])))
      ++i;
    ++i;
    next_.column = 0;
    ++next_.line;
    return true;
  }

  // Where the reader stands, between two glyphs.
  TextPosition Position() const { return next_; }

 private:
  // The character at byte `offset`, and its `length` in bytes.
  wchar_t CharAt(std::size_t offset, std::size_t* length) const {
    return static_cast<wchar_t>(DecodeUtf8(
        reinterpret_cast<const unsigned char*>(text_.data()) + offset,
        text_.size() - offset, length));
  }

  // The combining marks after a character join its `glyph`, up to what a
  // cell holds; the rest, and any after a tab or a visible control (no
  // `glyph`), are dropped.
  void TakeMarks(Glyph* glyph) {
    std::size_t& i = next_.offset;
    while (i < text_.size()) {
      std::size_t length = 0;
      const wchar_t c = CharAt(i, &length);
      if (!IsMark(c)) return;
      if (glyph && glyph->chars.size() <= kMaxCombining) glyph->chars += c;
      i += length;
    }
  }

  bool IsMark(wchar_t c) const {
    return !IsControl(c) &&
           !(rule_ == AmpersandRule::kAccelerator && c == L'&') &&
           wcwidth(c) == 0;
  }

  const std::string_view text_;
  const AmpersandRule rule_;
  TextPosition next_;
  const wchar_t replacement_;
  int tab_spaces_left_ = 0;  // Of a tab whose first space was read.
  Glyph tab_space_;
  TextPosition tab_at_;
};

// Wraps one line's glyphs into rows as they come. Lines break after spaces
// (which are dropped at the break) and on either side of a double-width
// character; a word longer than a row is broken where the row ends. A row
// it begins after a break starts with a glyph that is not a space, so
// laying the text out again from that glyph's place gives the same rows.
class LineWrapper {
 public:
  LineWrapper(int width, TextPosition line_start) : width_(std::max(width, 1)) {
    row_.start = line_start;
  }

  // Adds the next glyph, read at `at`; the rows it finishes go to `done`.
  void Add(const Glyph& read, TextPosition at, std::vector<PlacedRow>& done) {
    // A glyph wider than a whole row (a double-width character or a
    // control's spelling in a row of one column) is shown by a mark that
    // fits, never left out.
    const Glyph glyph =
        read.width > width_ ? Glyph{L"?", 1, true, read.underlined} : read;
    if (after_wrap_ && IsSpace(glyph)) return;
    after_wrap_ = false;
    if (used_ + glyph.width > width_ && !row_.glyphs.empty()) {
      if (IsSpace(glyph)) {
        FinishRow(done, {});
        after_wrap_ = true;
        return;
      }
      // The row ends where it last could; what follows starts the next.
      PlacedRow rest;
      if (break_at_ > 0) {
        rest.glyphs.assign(row_.glyphs.begin() + break_at_, row_.glyphs.end());
        if (break_at_ < starts_.size()) rest.start = starts_[break_at_];
        starts_.erase(starts_.begin(), starts_.begin() + break_at_);
        row_.glyphs.erase(row_.glyphs.begin() + break_at_, row_.glyphs.end());
      } else {
        starts_.clear();
      }
      FinishRow(done, std::move(rest));
      if (used_ + glyph.width > width_ && !row_.glyphs.empty())
        FinishRow(done, {});
    }
    if (row_.glyphs.empty() && !first_row_) row_.start = at;
    if (IsWide(glyph) && !row_.glyphs.empty()) break_at_ = row_.glyphs.size();
    row_.glyphs.push_back(glyph);
    starts_.push_back(at);
    used_ += glyph.width;
    if (IsSpace(glyph) || IsWide(glyph)) break_at_ = row_.glyphs.size();
  }

  // The line's last row; `end` is where the line ends, the start of a last
  // row that has nothing in it.
  PlacedRow Finish(TextPosition end) {
    if (row_.glyphs.empty() && !first_row_) row_.start = end;
    return std::move(row_);
  }

 private:
  void FinishRow(std::vector<PlacedRow>& done, PlacedRow next) {
    TrimTrailingSpaces(row_.glyphs);
    done.push_back(std::move(row_));
    row_ = std::move(next);
    if (row_.glyphs.empty()) starts_.clear();
    used_ = RowWidth(row_.glyphs);
    break_at_ = 0;
    first_row_ = false;
  }

  int width_;
  PlacedRow row_;
  std::vector<TextPosition> starts_;  // Of each glyph of row_.
  int used_ = 0;
  // Where in the current row a new row may start; 0 when nowhere.
  std::size_t break_at_ = 0;
  // Spaces are dropped at the start of a row that a wrap began.
  bool after_wrap_ = false;
  bool first_row_ = true;  // Its start is the line's.
};

}  // namespace

std::vector<GlyphRow> TextLines(std::string_view utf8, AmpersandRule rule) {
  GlyphReader reader(utf8, rule, TextPosition());
  std::vector<GlyphRow> lines(1);
  for (;;) {
    Glyph glyph;
    while (reader.Next(glyph)) lines.back().push_back(std::move(glyph));
    if (!reader.NextLine()) return lines;
    lines.emplace_back();
  }
}

int RowWidth(const GlyphRow& row) {
  int width = 0;
  for (const Glyph& glyph : row) width += glyph.width;
  return width;
}

std::vector<GlyphRow> WrapLine(const GlyphRow& line, int width) {
  LineWrapper wrapper(width, TextPosition());
  std::vector<PlacedRow> placed;
  for (const Glyph& glyph : line) wrapper.Add(glyph, TextPosition(), placed);
  placed.push_back(wrapper.Finish(TextPosition()));
  std::vector<GlyphRow> rows;
  for (PlacedRow& row : placed) rows.push_back(std::move(row.glyphs));
  return rows;
}

std::vector<GlyphRow> WrapLines(const std::vector<GlyphRow>& lines, int width) {
  std::vector<GlyphRow> rows;
  for (const GlyphRow& line : lines)
    for (GlyphRow& row : WrapLine(line, width)) rows.push_back(std::move(row));
  return rows;
}

std::wstring RowText(const GlyphRow& row) {
  std::wstring text;
  for (const Glyph& glyph : row) text += glyph.chars;
  return text;
}

}  // namespace vosperin

namespace vosperin {

TextLayout::TextLayout(const LineIndex& lines, AmpersandRule rule, int width)
    : lines_(lines), rule_(rule), width_(std::max(width, 1)) {}

std::size_t TextLayout::SegmentCount(std::size_t line) const {
  const std::size_t length = lines_.End(line) - lines_.Start(line);
  return length == 0 ? 1 : (length - 1) / kSegmentBytes + 1;
}

std::size_t TextLayout::CutAt(std::size_t line, std::size_t index) const {
  const std::size_t start = lines_.Start(line);
  if (index == 0) return start;
  // On a grid of kSegmentBytes from the line's start, moved back to just
  // after a space in the half segment before, or else to the start of a
  // character: cuts keep their order, and no segment is empty.
  return lines_.CutBefore(start + index * kSegmentBytes, kSegmentBytes / 2);
}

TextPosition TextLayout::SegmentStart(std::size_t line,
                                      std::size_t index) const {
  TextPosition start;
  start.offset = CutAt(line, index);
  start.line = line;
  return start;
}

std::size_t TextLayout::SegmentAt(std::size_t line, std::size_t offset) const {
  const std::size_t count = SegmentCount(line);
  const std::size_t start = lines_.Start(line);
  std::size_t index =
      std::min((std::max(offset, start) - start) / kSegmentBytes, count - 1);
  // The cut may lie a little before its place on the grid.
  if (index + 1 < count && offset >= CutAt(line, index + 1)) ++index;
  return index;
}

template <typename Visit>
void TextLayout::LayOutSegment(TextPosition from, Visit visit) const {
  const std::size_t index = SegmentAt(from.line, from.offset);
  const bool at_cut = index + 1 < SegmentCount(from.line);
  const std::size_t end =
      at_cut ? CutAt(from.line, index + 1) : lines_.End(from.line);
  GlyphReader reader(lines_.Text().substr(0, end), rule_, from);
  LineWrapper wrapper(width_, from);
  std::vector<PlacedRow> done;
  Glyph glyph;
  TextPosition at;
  bool any = false;
  while (reader.Next(glyph, &at)) {
    wrapper.Add(glyph, at, done);
    for (PlacedRow& row : done)
      if (!visit(row)) return;
    any = any || !done.empty();
    done.clear();
  }
  PlacedRow last = wrapper.Finish(reader.Position());
  // A space before a cut that wrapped leaves an empty row: the next row
  // begins at the cut, in the next segment.
  if (at_cut && any && last.glyphs.empty()) return;
  visit(last);
}

bool TextLayout::NextSegment(TextPosition& at) const {
  const std::size_t index = SegmentAt(at.line, at.offset);
  if (index + 1 < SegmentCount(at.line)) {
    at = SegmentStart(at.line, index + 1);
  } else if (at.line + 1 < lines_.Count()) {
    at = SegmentStart(at.line + 1, 0);
  } else {
    return false;
  }
  return true;
}

std::vector<PlacedRow> TextLayout::Rows(TextPosition from,
                                        std::size_t count) const {
  std::vector<PlacedRow> rows;
  while (rows.size() < count) {
    LayOutSegment(from, [&](PlacedRow& row) {
      rows.push_back(std::move(row));
      return rows.size() < count;
    });
    if (!NextSegment(from)) break;
  }
  return rows;
}

std::size_t TextLayout::Forward(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  while (moved < count) {
    bool first = true;
    LayOutSegment(row, [&](PlacedRow& next) {
      if (first) {
        first = false;
        return true;
      }
      row = next.start;
      return ++moved < count;
    });
    if (moved == count || !NextSegment(row)) break;
    ++moved;
  }
  return moved;
}

std::size_t TextLayout::Back(TextPosition& row, std::size_t count) const {
  std::size_t moved = 0;
  // The starts of the rows of `row`'s segment before it, then of the
  // segments before, one at a time.
  std::vector<TextPosition> before;
  std::size_t line = row.line;
  std::size_t index = SegmentAt(line, row.offset);
  const std::size_t limit = row.offset;
  LayOutSegment(SegmentStart(line, index), [&](PlacedRow& placed) {
    if (placed.start.offset >= limit) return false;
    before.push_back(placed.start);
    return true;
  });
  while (moved < count) {
    if (before.empty()) {
      if (index > 0) {
        --index;
      } else if (line > 0) {
        --line;
        index = SegmentCount(line) - 1;
      } else {
        break;
      }
      LayOutSegment(SegmentStart(line, index), [&](PlacedRow& placed) {
        before.push_back(placed.start);
        return true;
      });
    }
    row = before.back();
    before.pop_back();
    ++moved;
  }
  return moved;
}

TextPosition TextLayout::RowAt(std::size_t offset) const {
  const std::size_t line = lines_.LineAt(offset);
  TextPosition found = SegmentStart(line, SegmentAt(line, offset));
  LayOutSegment(found, [&](PlacedRow& row) {
    if (row.start.offset > offset) return false;
    found = row.start;
    return true;
  });
  return found;
}

TextPosition TextLayout::LastRow() const { return RowAt(lines_.Text().size()); }

TextPosition ClampTop(const TextLayout& layout, TextPosition top,
                      std::size_t room) {
  if (room == 0) return top;
  TextPosition last = top;
  if (layout.Forward(last, room - 1) == room - 1) return top;
  // Fewer than `room` rows from `top`: the last screenful.
  last = layout.LastRow();
  layout.Back(last, room - 1);
  return last;
}

TextPosition ScrollTop(const TextLayout& layout, TextPosition top,
                       std::size_t room, ScrollMove move) {
  switch (move) {
    case ScrollMove::kLineUp:
      layout.Back(top, 1);
      break;
    case ScrollMove::kLineDown:
      layout.Forward(top, 1);
      break;
    case ScrollMove::kPageUp:
      layout.Back(top, room);
      break;
    case ScrollMove::kPageDown:
      layout.Forward(top, room);
      break;
    case ScrollMove::kHome:
      top = TextPosition();
      break;
    case ScrollMove::kEnd:
      top = layout.LastRow();
      break;
  }
  return ClampTop(layout, top, room);
}

ScrollThumb ThumbFor(std::size_t first, std::size_t last, std::size_t size,
                     int track) {
  if (track <= 0) return {};
  if (size == 0 || last <= first) return {0, track};
  const auto cell = [&](std::size_t offset, std::size_t round) {
    return static_cast<int>(
        (static_cast<unsigned long long>(offset) * track + round) / size);
  };
  ScrollThumb thumb{cell(first, 0), cell(last, size - 1)};
  // Away from the ends of the track unless at the ends of the text, so
  // that the first step down shows.
  if (track > 2) {
    if (first > 0) thumb.begin = std::max(thumb.begin, 1);
    if (last < size) thumb.end = std::min(thumb.end, track - 1);
  }
  if (thumb.end <= thumb.begin) {
    // One cell, within the same bounds where the track has room for them.
    int lowest = 0, highest = track - 1;
    if (track > 2) {
      if (first > 0) lowest = 1;
      if (last < size) highest = track - 2;
    }
    thumb.begin = std::clamp(thumb.begin, lowest, highest);
    thumb.end = thumb.begin + 1;
  }
  return thumb;
}

}  // namespace vosperin
