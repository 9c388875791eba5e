#include "platform/linux/terminal/BoxKeyLoop.h"

#include <optional>

#include "platform/Platform.h"
#include "platform/linux/terminal/BoxView.h"

namespace vosperin {
namespace {

constexpr wint_t kRedrawKey = 12;  // Ctrl+L, as in other terminal programs.

// What the box returns when its terminal goes away: no button was pressed,
// the box is closed. Escape's answer where it has one; else no answer, as
// a Yes/No box has no Cancel to give.
std::int32_t LostTerminalResult(const BoxRequest& content) {
  return content.model.escape_result != 0 ? content.model.escape_result
                                          : kIdNoAnswer;
}

// The keys that move a text that does not fit.
struct ScrollKey {
  FunctionKey key;
  ScrollMove move;
};

constexpr ScrollKey kScrollKeys[] = {
    {FunctionKey::kUp, ScrollMove::kLineUp},
    {FunctionKey::kDown, ScrollMove::kLineDown},
    {FunctionKey::kPageUp, ScrollMove::kPageUp},
    {FunctionKey::kPageDown, ScrollMove::kPageDown},
    {FunctionKey::kHome, ScrollMove::kHome},
    {FunctionKey::kEnd, ScrollMove::kEnd},
};

std::optional<ScrollMove> ScrollMoveFor(FunctionKey key) {
  for (const ScrollKey& scroll : kScrollKeys)
    if (scroll.key == key) return scroll.move;
  return std::nullopt;
}

// The keys that move the focus between the buttons (Tab comes as a
// character); the box model says where to.
struct FocusKeyCode {
  FunctionKey key;
  FocusKey focus;
};

constexpr FocusKeyCode kFocusKeys[] = {
    {FunctionKey::kLeft, FocusKey::kLeft},
    {FunctionKey::kRight, FocusKey::kRight},
    {FunctionKey::kUp, FocusKey::kUp},
    {FunctionKey::kDown, FocusKey::kDown},
    {FunctionKey::kShiftTab, FocusKey::kShiftTab},
};

std::optional<FocusKey> FocusKeyFor(FunctionKey key) {
  for (const FocusKeyCode& code : kFocusKeys)
    if (code.key == key) return code.focus;
  return std::nullopt;
}

// The key the box acts on, from `read` and, after an Escape, the key
// waiting behind it; a waiting key that is not part of it goes to `held`,
// to be acted on next.
BoxKey NextBoxKey(BoxScreen& screen, ReadKey read,
                  std::optional<ReadKey>& held) {
  if (!MayStartAltKey(read)) return DecodeKey(read, std::nullopt);
  const std::optional<ReadKey> next = screen.ReadWaiting();
  const BoxKey key = DecodeKey(read, next);
  if (next && !key.took_next) held = next;
  return key;
}

// Whole seconds from `now` until `deadline`, counted up: 0 once it has
// passed.
std::uint32_t SecondsLeft(std::chrono::steady_clock::time_point deadline,
                          std::chrono::steady_clock::time_point now) {
  const auto left = deadline - now;
  if (left <= left.zero()) return 0;
  return static_cast<std::uint32_t>(
      std::chrono::ceil<std::chrono::seconds>(left).count());
}

}  // namespace

std::int32_t RunBoxLoop(const BoxRequest& content, BoxScreen& screen) {
  const std::size_t count = content.model.buttons.size();
  if (count == 0) return 0;
  auto press = [&](std::size_t index) { return content.model.ResultOf(index); };
  BoxView view(content);
  // A signal that came while the session started (stopped in the
  // background until then) ends the box before anything is drawn.
  if (screen.Interrupted()) return 0;
  // The wait for a key ends every tenth of a second, often enough to count
  // the seconds down.
  const auto deadline =
      screen.Now() + std::chrono::seconds(content.timeout_seconds);
  std::uint32_t seconds_left = content.timeout_seconds;
  auto draw = [&] {
    const Placement place = Place(content, view.text, screen.Size());
    screen.Draw(content, place, view.focused, seconds_left);
  };
  draw();
  // A key read behind an Escape that was not part of it: acted on next,
  // before the screen is read again.
  std::optional<ReadKey> held;
  for (;;) {
    if (screen.Interrupted()) return 0;
    if (content.timeout_seconds != 0) {
      const std::uint32_t left = SecondsLeft(deadline, screen.Now());
      if (left == 0) return kIdTimedOut;
      if (left != seconds_left) {
        seconds_left = left;
        draw();
      }
    }
    ReadKey read;
    if (held) {
      read = *held;
      held.reset();
    } else {
      const ScreenRead got = screen.Read();
      // A terminal that has gone away ends the box as its close would.
      if (got.kind == ScreenRead::Kind::kLost)
        return LostTerminalResult(content);
      if (got.kind == ScreenRead::Kind::kNothing) continue;
      read = got.key;
    }
    const BoxKey box_key = NextBoxKey(screen, read, held);
    const wint_t key = box_key.key.code;
    const bool function = box_key.key.function;
    const FunctionKey named = static_cast<FunctionKey>(key);
    // Alt and a character: a button's letter presses it, as the letter
    // alone does; nothing else answers Alt.
    const std::size_t lettered =
        function ? count : content.model.ButtonForKey(key);
    if (box_key.alt && lettered >= count) continue;
    std::int32_t result = 0;
    // Up, Down and the page keys move a text that does not fit; where it
    // fits, Up and Down move between the buttons.
    const std::optional<ScrollMove> move =
        function ? ScrollMoveFor(named) : std::nullopt;
    if (move && view.text.Scrolls()) {
      view.text.Scroll(*move);
    } else if (function) {
      // A new size and the rest only draw again.
      if (const std::optional<FocusKey> focus = FocusKeyFor(named))
        view.focused = content.model.FocusAfter(view.focused, *focus);
      else if (named == FunctionKey::kEnter)
        result = press(view.focused);
    } else if (key == L'\t') {
      view.focused = content.model.FocusAfter(view.focused, FocusKey::kTab);
    } else if (key == L'\r' || key == L'\n' || key == L' ') {
      result = press(view.focused);
    } else if (key == kEscapeKey) {
      result = content.model.escape_result;
    } else if (key == kRedrawKey) {
      screen.Repaint();
    } else if (lettered < count) {
      view.focused = lettered;
      result = press(view.focused);
    }
    if (result != 0) return result;
    draw();
  }
}

}  // namespace vosperin
