#include "platform/linux/terminal/LineWrap.h"

#include <algorithm>

namespace vosperin {
namespace {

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

}  // namespace

LineWrapper::LineWrapper(int width, TextPosition line_start)
    : width_(std::max(width, 1)) {
  row_.start = line_start;
}

void LineWrapper::Add(const Glyph& read, TextPosition at,
                      std::vector<PlacedRow>& done) {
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

PlacedRow LineWrapper::Finish(TextPosition end) {
  if (row_.glyphs.empty() && !first_row_) row_.start = end;
  return std::move(row_);
}

void LineWrapper::FinishRow(std::vector<PlacedRow>& done, PlacedRow next) {
  TrimTrailingSpaces(row_.glyphs);
  done.push_back(std::move(row_));
  row_ = std::move(next);
  if (row_.glyphs.empty()) starts_.clear();
  used_ = RowWidth(row_.glyphs);
  break_at_ = 0;
  first_row_ = false;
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

}  // namespace vosperin
