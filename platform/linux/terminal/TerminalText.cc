#include "platform/linux/terminal/TerminalText.h"

#include <iconv.h>
#include <wchar.h>

#include <algorithm>
#include <cerrno>

#include "platform/linux/BoxModel.h"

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

// Reads a text a glyph at a time from a known place, a line at a time: the
// one reading of characters, tabs, controls, "&" marks and combining marks
// that every layout of the text shares.
class GlyphReader {
 public:
  GlyphReader(const std::wstring& text, AmpersandRule rule, TextPosition from)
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
      wchar_t c = text_[i];
      if (IsLineBreak(c)) return false;
      if (rule_ == AmpersandRule::kAccelerator && c == L'&') {
        const bool has_next = i + 1 < text_.size();
        const Ampersand mark =
            ReadAmpersand(has_next, has_next ? text_[i + 1] : 0);
        if (mark == Ampersand::kMarksNext) {
          underlined = true;
          ++i;
          continue;
        }
        if (mark == Ampersand::kDoubled) ++i;  // "&&" shows as one "&".
      }
      ++i;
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
    if (i + 1 < text_.size() && IsBreakPair(text_[i], text_[i + 1])) ++i;
    ++i;
    next_.column = 0;
    ++next_.line;
    return true;
  }

  // Where the reader stands, between two glyphs.
  TextPosition Position() const { return next_; }

 private:
  // The combining marks after a character join its `glyph`, up to what a
  // cell holds; the rest, and any after a tab or a visible control (no
  // `glyph`), are dropped.
  void TakeMarks(Glyph* glyph) {
    std::size_t& i = next_.offset;
    for (; i < text_.size() && IsMark(text_[i]); ++i)
      if (glyph && glyph->chars.size() <= kMaxCombining)
        glyph->chars += text_[i];
  }

  bool IsMark(wchar_t c) const {
    return !IsControl(c) &&
           !(rule_ == AmpersandRule::kAccelerator && c == L'&') &&
           wcwidth(c) == 0;
  }

  const std::wstring& text_;
  const AmpersandRule rule_;
  TextPosition next_;
  const wchar_t replacement_;
  int tab_spaces_left_ = 0;  // Of a tab whose first space was read.
  Glyph tab_space_;
  TextPosition tab_at_;
};

// A row of a wrapped line and where in the text it begins.
struct PlacedRow {
  GlyphRow glyphs;
  TextPosition start;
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

std::wstring WideFromUtf8(const std::string& utf8) {
  std::wstring wide;
  iconv_t converter = iconv_open("WCHAR_T", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    for (unsigned char c : utf8) wide += c < 0x80 ? c : kReplacement;
    return wide;
  }
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  wchar_t buffer[256];
  while (in_left > 0) {
    char* out = reinterpret_cast<char*>(buffer);
    std::size_t out_left = sizeof buffer;
    const std::size_t done = iconv(converter, &in, &in_left, &out, &out_left);
    wide.append(buffer, (sizeof buffer - out_left) / sizeof(wchar_t));
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A byte that starts no UTF-8 character, or a cut-off sequence at the
    // end: one replacement character for it, then go on after it.
    wide += kReplacement;
    ++in;
    --in_left;
  }
  iconv_close(converter);
  return wide;
}

std::vector<GlyphRow> TextLines(const std::wstring& text, AmpersandRule rule) {
  GlyphReader reader(text, rule, TextPosition());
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

std::size_t CountLines(const std::wstring& text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) continue;
    if (i + 1 < text.size() && IsBreakPair(text[i], text[i + 1])) ++i;
    if (i + 1 < text.size()) ++lines;
  }
  return lines;
}

TextLayout::TextLayout(const std::wstring& text, AmpersandRule rule, int width,
                       std::size_t checkpoint_rows)
    : text_(text),
      rule_(rule),
      width_(std::max(width, 1)),
      checkpoint_rows_(std::max<std::size_t>(checkpoint_rows, 1)),
      checkpoints_(1) {}

// Lays the text out from the start of checkpoint `checkpoint`'s row, giving
// each row and its number to `visit` until it returns false or the text
// ends; notes every row start met on the way.
template <typename Visit>
void TextLayout::LayOutFrom(std::size_t checkpoint, Visit visit) {
  std::size_t number = checkpoint * checkpoint_rows_;
  GlyphReader reader(text_, rule_, checkpoints_[checkpoint]);
  LineWrapper wrapper(width_, checkpoints_[checkpoint]);
  std::vector<PlacedRow> done;
  auto hand_over = [&] {
    for (PlacedRow& row : done) {
      if (number % checkpoint_rows_ == 0 &&
          number / checkpoint_rows_ == checkpoints_.size())
        checkpoints_.push_back(row.start);
      rows_known_ = std::max(rows_known_, number + 1);
      if (!visit(number++, row)) return false;
    }
    done.clear();
    return true;
  };
  for (;;) {
    Glyph glyph;
    TextPosition at;
    while (reader.Next(glyph, &at)) {
      wrapper.Add(glyph, at, done);
      if (!hand_over()) return;
    }
    done.push_back(wrapper.Finish(reader.Position()));
    if (!hand_over()) return;
    if (!reader.NextLine()) break;
    wrapper = LineWrapper(width_, reader.Position());
  }
  complete_ = true;
  end_ = reader.Position();
}

void TextLayout::Reach(std::size_t rows) {
  if (complete_ || rows_known_ >= rows) return;
  LayOutFrom(checkpoints_.size() - 1,
             [&](std::size_t, PlacedRow&) { return rows_known_ < rows; });
}

std::vector<GlyphRow> TextLayout::Rows(std::size_t first, std::size_t count) {
  std::vector<GlyphRow> rows;
  if (count == 0 || !HasRow(first)) return rows;
  LayOutFrom(first / checkpoint_rows_, [&](std::size_t number, PlacedRow& row) {
    if (number >= first) rows.push_back(std::move(row.glyphs));
    return rows.size() < count;
  });
  return rows;
}

bool TextLayout::HasRow(std::size_t row) {
  Reach(row + 1);
  return row < rows_known_;
}

TextPosition TextLayout::RowStart(std::size_t row) {
  if (!HasRow(row)) return end_;
  TextPosition start;
  LayOutFrom(row / checkpoint_rows_, [&](std::size_t number, PlacedRow& found) {
    start = found.start;
    return number < row;
  });
  return start;
}

std::size_t TextLayout::RowAt(std::size_t offset) {
  // Lay out until a checkpoint lies past the offset, then search from the
  // last one before it.
  while (!complete_ && checkpoints_.back().offset <= offset)
    Reach(rows_known_ + checkpoint_rows_);
  std::size_t checkpoint = checkpoints_.size() - 1;
  while (checkpoint > 0 && checkpoints_[checkpoint].offset > offset)
    --checkpoint;
  std::size_t found = checkpoint * checkpoint_rows_;
  LayOutFrom(checkpoint, [&](std::size_t number, PlacedRow& row) {
    if (row.start.offset > offset) return false;
    found = number;
    return true;
  });
  return found;
}

std::size_t TextLayout::RowCount() {
  Reach(static_cast<std::size_t>(-1));
  return rows_known_;
}

std::size_t ClampTop(TextLayout& layout, std::size_t top, std::size_t room) {
  if (room == 0 || layout.HasRow(top + room - 1)) return top;
  const std::size_t rows = layout.RowCount();
  return rows > room ? rows - room : 0;
}

std::size_t ScrollTop(TextLayout& layout, std::size_t top, std::size_t room,
                      ScrollMove move) {
  switch (move) {
    case ScrollMove::kLineUp:
      top = top > 0 ? top - 1 : 0;
      break;
    case ScrollMove::kLineDown:
      ++top;
      break;
    case ScrollMove::kPageUp:
      top = top > room ? top - room : 0;
      break;
    case ScrollMove::kPageDown:
      top += room;
      break;
    case ScrollMove::kHome:
      top = 0;
      break;
    case ScrollMove::kEnd:
      top = layout.RowCount();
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
