// Where the terminal box goes on a screen of a given size: the frame
// centred, the caption in its top border, the icon and the text inside it,
// the buttons in a row below the text. On a screen too low for all of that
// and a row of text, the rows around the text go one by one.
#ifndef VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXPLACEMENT_H_
#define VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXPLACEMENT_H_

#include <string>
#include <vector>

#include "platform/linux/box/BoxRequest.h"
#include "platform/linux/terminal/BoxView.h"
#include "platform/linux/terminal/Glyphs.h"
#include "platform/linux/terminal/Scrolling.h"

namespace vosperin {

/// A screen's size in character cells.
struct ScreenSize {
  int rows = 0;
  int columns = 0;
};

/// The rows of the box around its text: the frame, a blank row above and
/// below the text, and the buttons' row. On a screen too low for all of
/// them and a row of text they go one by one, so that a row of text stays
/// in sight: the blank rows, then the top border (the caption), then the
/// bottom border (where the view is, the seconds left), then the buttons'
/// row; the buttons still answer their keys unseen.
struct Chrome {
  int least_height;  ///< The lowest screen it is for.
  bool top_border;
  bool bottom_border;
  bool buttons;
  int gap;  ///< Blank rows above and below the text.

  int Rows() const { return top_border + bottom_border + buttons + 2 * gap; }
};

/// The rows around the text on a screen `screen_height` rows high.
const Chrome& ChromeFor(int screen_height);

/// Where things go on the screen for the current size.
struct Placement {
  int top = 0, left = 0, height = 0, width = 0;
  Chrome chrome{};
  int text_top = 0;                 ///< Screen row of the text's first row,
  int text_end = 0;                 ///< and of the row after its last.
  int text_left = 0;                ///< Screen column of the text,
  int text_limit = 0;               ///< and the one it stops before.
  int icon_left = 0;                ///< Screen column of the icon's mark.
  std::vector<GlyphRow> text_rows;  ///< The rows in view.
  bool scrolls = false;             ///< The text has more rows than fit.
  ScrollThumb thumb;                ///< Cells of the text rows, when it does.
  std::wstring mark;                ///< Where the view is, when it does.
  GlyphRow caption;
  std::vector<GlyphRow> button_captions;
  int button_width = 0;  ///< Each button, brackets included.
  int button_gap = 0;
  int buttons_width = 0;  ///< The whole row.
};

/// The box of `content` placed on a screen of `screen`, its text's view
/// fitted to the room the text has there.
Placement Place(const BoxRequest& content, TextView& view, ScreenSize screen);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_TERMINAL_BOXPLACEMENT_H_
