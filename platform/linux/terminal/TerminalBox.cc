#include "platform/linux/terminal/TerminalBox.h"

#include <curses.h>

#include "platform/linux/terminal/BoxDrawing.h"
#include "platform/linux/terminal/BoxKeyLoop.h"
#include "platform/linux/terminal/BoxScreen.h"
#include "platform/linux/terminal/TerminalSession.h"

namespace vosperin {
namespace {

// The function keys the box acts on, as curses codes them.
struct CursesKey {
  int code;
  FunctionKey key;
};

constexpr CursesKey kCursesKeys[] = {
    {KEY_UP, FunctionKey::kUp},         {KEY_DOWN, FunctionKey::kDown},
    {KEY_LEFT, FunctionKey::kLeft},     {KEY_RIGHT, FunctionKey::kRight},
    {KEY_PPAGE, FunctionKey::kPageUp},  {KEY_NPAGE, FunctionKey::kPageDown},
    {KEY_HOME, FunctionKey::kHome},     {KEY_END, FunctionKey::kEnd},
    {KEY_BTAB, FunctionKey::kShiftTab}, {KEY_ENTER, FunctionKey::kEnter},
    {KEY_RESIZE, FunctionKey::kResize},
};

// A key as get_wch returned it: `kind` KEY_CODE_YES for a function key.
ReadKey KeyOf(int kind, wint_t code) {
  if (kind != KEY_CODE_YES) return {code, false};
  for (const CursesKey& key : kCursesKeys)
    if (static_cast<wint_t>(key.code) == code)
      return {static_cast<wint_t>(key.key), true};
  return {static_cast<wint_t>(FunctionKey::kOther), true};
}

// The current curses screen of the open TerminalSession.
class CursesScreen : public BoxScreen {
 public:
  ScreenSize Size() const override { return {LINES, COLS}; }

  void Draw(const BoxRequest& content, const Placement& place,
            std::size_t focused, std::uint32_t seconds_left) override {
    DrawBox(content, place, focused, seconds_left);
  }

  void Repaint() override { clearok(curscr, TRUE); }

  // The wait ends every tenth of a second (TerminalSession).
  ScreenRead Read() override {
    wint_t code = 0;
    const int kind = get_wch(&code);
    if (kind != ERR) return {ScreenRead::Kind::kKey, KeyOf(kind, code)};
    return {TerminalSession::TerminalLost() ? ScreenRead::Kind::kLost
                                            : ScreenRead::Kind::kNothing,
            {}};
  }

  // Curses has the key when it came within the escape delay.
  std::optional<ReadKey> ReadWaiting() override {
    const int delay = wgetdelay(stdscr);
    nodelay(stdscr, TRUE);
    wint_t code = 0;
    const int kind = get_wch(&code);
    wtimeout(stdscr, delay);
    if (kind == ERR) return std::nullopt;
    return KeyOf(kind, code);
  }

  bool Interrupted() const override { return TerminalSession::Interrupted(); }

  std::chrono::steady_clock::time_point Now() const override {
    return std::chrono::steady_clock::now();
  }
};

}  // namespace

std::int32_t RunTerminalBox(const BoxRequest& content) {
  CursesScreen screen;
  return RunBoxLoop(content, screen);
}

}  // namespace vosperin
