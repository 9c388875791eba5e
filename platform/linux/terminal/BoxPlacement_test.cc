#include "platform/linux/terminal/BoxPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vosperin {
namespace {

// The request views `text`, which outlives it.
BoxRequest RequestFor(BoxModel model, std::string_view text) {
  BoxRequest request;
  request.caption = "Caption";
  request.text = text;
  request.model = std::move(model);
  return request;
}

// Forty lines, more than any of these screens shows.
const std::string kTall = [] {
  std::string text = "line 1";
  for (int i = 2; i <= 40; ++i) text += "\nline " + std::to_string(i);
  return text;
}();

struct HeightCase {
  int screen_rows;
  bool top_border, bottom_border, buttons;
  int gap;
  int text_rows;           // Shown.
  int text_top, text_end;  // Screen rows.
};

// On a screen too low for the whole box and a row of text, the rows around
// the text go one by one: the blank rows, the top border, the bottom
// border, then the buttons' row.
const HeightCase kHeightCases[] = {
    {24, true, true, true, 1, 19, 2, 21}, {6, true, true, true, 1, 1, 2, 3},
    {5, true, true, true, 0, 2, 1, 3},    {4, true, true, true, 0, 1, 1, 2},
    {3, false, true, true, 0, 1, 0, 1},   {2, false, false, true, 0, 1, 0, 1},
    {1, false, false, false, 0, 1, 0, 1},
};

TEST(BoxPlacementTest, KeepsARowOfTextOnLowScreens) {
  const BoxRequest request =
      RequestFor(MessageBoxModel(0, ButtonLanguage::kEnglish), kTall);
  for (const HeightCase& c : kHeightCases) {
    SCOPED_TRACE(testing::Message() << c.screen_rows << " rows");
    TextView view(request.text, AmpersandRule::kAsItStands);
    const Placement place = Place(request, view, {c.screen_rows, 80});
    EXPECT_EQ(place.chrome.top_border, c.top_border);
    EXPECT_EQ(place.chrome.bottom_border, c.bottom_border);
    EXPECT_EQ(place.chrome.buttons, c.buttons);
    EXPECT_EQ(place.chrome.gap, c.gap);
    EXPECT_EQ(static_cast<int>(place.text_rows.size()), c.text_rows);
    EXPECT_EQ(place.height, c.screen_rows);
    EXPECT_EQ(place.text_top, c.text_top);
    EXPECT_EQ(place.text_end, c.text_end);
    EXPECT_TRUE(place.scrolls);
  }
}

TEST(BoxPlacementTest, CentresABoxThatFits) {
  const BoxRequest request =
      RequestFor(MessageBoxModel(0, ButtonLanguage::kEnglish), "Hello");
  TextView view(request.text, AmpersandRule::kAsItStands);
  const Placement place = Place(request, view, {24, 80});
  EXPECT_FALSE(place.scrolls);
  EXPECT_EQ(place.height, 6);
  EXPECT_EQ(place.top, 9);
  EXPECT_EQ(place.text_top, 11);
  EXPECT_EQ(place.left, (80 - place.width) / 2);
}

// Thirty words of four letters.
const std::string kWords = [] {
  std::string text = "word";
  for (int i = 1; i < 30; ++i) text += " word";
  return text;
}();

struct WidthCase {
  const char* what;
  std::uint32_t style;  // Of the message box; kLabel for the error dialog.
  int screen_columns;
  int widest_row;  // Of the text.
  int button_width, button_gap;
};

constexpr std::uint32_t kLabel = ~0u;

const WidthCase kWidthCases[] = {
    // The message box wraps at the screen's width less the frame, the
    // padding and the icon; the error dialog's label at half the screen's,
    // and never narrower than 20 columns.
    {"message", 0x10, 100, 89, 6, 2},
    {"message without an icon", 0x0, 100, 94, 6, 2},
    {"label", kLabel, 100, 49, 6, 2},
    {"label, at least 20 columns", kLabel, 30, 19, 6, 2},
    // Buttons as wide as the widest, which close up where they do not fit.
    {"buttons", 0x4006, 80, 74, 13, 2},
    {"buttons closed up", 0x4006, 40, 34, 11, 1},
};

TEST(BoxPlacementTest, WrapsAndSpacesToTheScreensWidth) {
  for (const WidthCase& c : kWidthCases) {
    SCOPED_TRACE(testing::Message()
                 << c.what << " on " << c.screen_columns << " columns");
    const BoxRequest request = RequestFor(
        c.style == kLabel ? ErrorFormModel("OK")
                          : MessageBoxModel(c.style, ButtonLanguage::kEnglish),
        kWords);
    BoxView view(request);
    const Placement place = Place(request, view.text, {24, c.screen_columns});
    int widest = 0;
    for (const GlyphRow& row : place.text_rows)
      widest = std::max(widest, RowWidth(row));
    EXPECT_EQ(widest, c.widest_row);
    EXPECT_EQ(place.button_width, c.button_width);
    EXPECT_EQ(place.button_gap, c.button_gap);
    EXPECT_LE(place.width, c.screen_columns);
  }
}

}  // namespace
}  // namespace vosperin
