#include "platform/linux/terminal/BoxKeyLoop.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace vosperin {
namespace {

// A screen that plays a script of keys, and keeps what the box drew.
//
// The script is words parted by spaces:
//   n, N, ...        that character typed
//   Enter Space Tab Esc C-l    those keys (C-l: Ctrl+L)
//   Up Down Left Right PgUp PgDn Home End S-Tab KpEnter F5
//                    those function keys (S-Tab: Shift+Tab, KpEnter: the
//                    keypad's Enter, F5: one the box does nothing with)
//   A+B              A, and B already waiting behind it as A is read, as a
//                    terminal sends Alt+B: Esc+n
//   wait             no key within the wait: a tenth of a second passes
//   size:RxC         the screen becomes R rows by C columns
//   signal           a signal asks the program to end
//   lost             the terminal goes away
//   WORD*N           WORD N times
// When the script has run out the terminal is lost, and `ran_out` is set.
class ScriptedScreen : public BoxScreen {
 public:
  // What one Draw showed.
  struct Drawn {
    std::size_t focused;
    std::string mark;  // Which lines are in view; empty when all fit.
    std::uint32_t seconds_left;
  };

  explicit ScriptedScreen(const std::string& script) {
    std::istringstream words(script);
    for (std::string word; words >> word;) {
      int times = 1;
      if (const std::size_t star = word.find('*'); star != std::string::npos) {
        times = std::stoi(word.substr(star + 1));
        word.resize(star);
      }
      for (int i = 0; i < times; ++i) AddWord(word);
    }
  }

  ScreenSize Size() const override { return size_; }

  void Draw(const BoxRequest&, const Placement& place, std::size_t focused,
            std::uint32_t seconds_left) override {
    drawn.push_back({focused, std::string(place.mark.begin(), place.mark.end()),
                     seconds_left});
    log += "draw ";
  }

  void Repaint() override { log += "repaint "; }

  ScreenRead Read() override {
    if (steps_.empty()) {
      ran_out = true;
      return {ScreenRead::Kind::kLost, {}};
    }
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step.kind) {
      case Step::kKey:
        break;
      case Step::kWait:
        now_ += std::chrono::milliseconds(100);
        return {};
      case Step::kSignal:
        interrupted = true;
        return {};
      case Step::kLost:
        return {ScreenRead::Kind::kLost, {}};
      case Step::kSize:
        size_ = step.size;
        break;
    }
    return {ScreenRead::Kind::kKey, step.key};
  }

  std::optional<ReadKey> ReadWaiting() override {
    if (steps_.empty() || !steps_.front().waiting) return std::nullopt;
    const ReadKey key = steps_.front().key;
    steps_.pop_front();
    return key;
  }

  bool Interrupted() const override { return interrupted; }

  std::chrono::steady_clock::time_point Now() const override { return now_; }

  std::vector<Drawn> drawn;
  std::string log;  // "draw " and "repaint ", in turn.
  bool ran_out = false;
  bool interrupted = false;

 private:
  struct Step {
    enum Kind { kKey, kWait, kSignal, kLost, kSize } kind = kKey;
    ReadKey key;
    bool waiting = false;  // Already there as the key before is read.
    ScreenSize size;
  };

  void AddWord(const std::string& word) {
    static const std::map<std::string, wchar_t> kCharacters = {
        {"Enter", L'\r'}, {"Space", L' '},  {"Tab", L'\t'},
        {"Esc", L'\x1b'}, {"C-l", L'\x0c'},
    };
    static const std::map<std::string, FunctionKey> kFunctionKeys = {
        {"Up", FunctionKey::kUp},          {"Down", FunctionKey::kDown},
        {"Left", FunctionKey::kLeft},      {"Right", FunctionKey::kRight},
        {"PgUp", FunctionKey::kPageUp},    {"PgDn", FunctionKey::kPageDown},
        {"Home", FunctionKey::kHome},      {"End", FunctionKey::kEnd},
        {"S-Tab", FunctionKey::kShiftTab}, {"KpEnter", FunctionKey::kEnter},
        {"F5", FunctionKey::kOther},
    };
    std::istringstream keys(word);
    bool waiting = false;
    for (std::string key; std::getline(keys, key, '+'); waiting = true) {
      Step step;
      step.waiting = waiting;
      if (key == "wait") {
        step.kind = Step::kWait;
      } else if (key == "signal") {
        step.kind = Step::kSignal;
      } else if (key == "lost") {
        step.kind = Step::kLost;
      } else if (key.rfind("size:", 0) == 0) {
        step.kind = Step::kSize;
        step.size.rows = std::stoi(key.substr(5));
        step.size.columns = std::stoi(key.substr(key.find('x') + 1));
        step.key = {static_cast<wint_t>(FunctionKey::kResize), true};
      } else if (const auto named = kFunctionKeys.find(key);
                 named != kFunctionKeys.end()) {
        step.key = {static_cast<wint_t>(named->second), true};
      } else if (const auto character = kCharacters.find(key);
                 character != kCharacters.end()) {
        step.key = {static_cast<wint_t>(character->second), false};
      } else {
        EXPECT_EQ(key.size(), 1u) << "no such key: " << key;
        step.key = {static_cast<wint_t>(key[0]), false};
      }
      steps_.push_back(step);
    }
  }

  std::deque<Step> steps_;
  ScreenSize size_{24, 80};
  std::chrono::steady_clock::time_point now_;
};

// The keys ran out with the box still open.
constexpr std::int32_t kOpen = -100;

// Styles, as the Windows message box reads them.
constexpr std::uint32_t kOk = 0x0, kOkCancel = 0x1, kAbortRetryIgnore = 0x2,
                        kYesNoCancel = 0x3, kYesNo = 0x4,
                        kCancelTryContinue = 0x6;
constexpr std::uint32_t kSecondDefault = 0x100, kThirdDefault = 0x200,
                        kFourthDefault = 0x300, kHelp = 0x4000;

// A text that fits in the box, one that fits in two rows, and forty lines,
// of which a box on 24 rows shows 19.
const std::string kShort = "Hello";
const std::string kTwo = "Hello\nWorld";
const std::string kTall = [] {
  std::string text = "line 1";
  for (int i = 2; i <= 40; ++i) text += "\nline " + std::to_string(i);
  return text;
}();

struct KeyCase {
  const char* what;
  std::uint32_t style;
  const std::string& text;
  std::uint32_t timeout_seconds;
  const char* keys;
  std::int32_t answer;  // The ID the box returns, or kOpen.
  std::size_t focus;    // The button with the focus as last drawn.
  const char* mark;     // The lines in view as last drawn ("": all).
};

const KeyCase kKeyCases[] = {
    // Enter, Space and the keypad's Enter press the button with the
    // focus: the default one until the focus moves.
    {"Enter on OK", kOk, kShort, 0, "Enter", kIdOk, 0, ""},
    {"Enter, second default", kYesNoCancel | kSecondDefault, kShort, 0, "Enter",
     kIdNo, 1, ""},
    {"Enter, third default", kYesNoCancel | kThirdDefault, kShort, 0, "Enter",
     kIdCancel, 2, ""},
    {"a default past the last button is the first", kYesNo | kFourthDefault,
     kShort, 0, "Enter", kIdYes, 0, ""},
    {"Space", kYesNo, kShort, 0, "Space", kIdYes, 0, ""},
    {"keypad Enter", kYesNo, kShort, 0, "KpEnter", kIdYes, 0, ""},
    {"Enter after Right", kYesNo, kShort, 0, "Right Enter", kIdNo, 1, ""},

    // Escape answers where the box has a close answer, and only there.
    {"Escape on OK/Cancel", kOkCancel, kShort, 0, "Esc", kIdCancel, 0, ""},
    {"Escape on OK", kOk, kShort, 0, "Esc", kIdOk, 0, ""},
    {"Escape on Yes/No/Cancel", kYesNoCancel, kShort, 0, "Esc", kIdCancel, 0,
     ""},
    {"Escape on Yes/No", kYesNo, kShort, 0, "Esc", kOpen, 0, ""},
    {"Escape on Abort/Retry/Ignore", kAbortRetryIgnore, kShort, 0, "Esc", kOpen,
     0, ""},

    // Left, Right, Tab and Shift+Tab go round the buttons.
    {"Left from the first", kYesNoCancel, kShort, 0, "Left", kOpen, 2, ""},
    {"Right round", kYesNoCancel, kShort, 0, "Right*3", kOpen, 0, ""},
    {"Tab", kYesNoCancel, kShort, 0, "Tab", kOpen, 1, ""},
    {"Tab round", kYesNoCancel, kShort, 0, "Tab*3", kOpen, 0, ""},
    {"Shift+Tab", kYesNoCancel, kShort, 0, "S-Tab", kOpen, 2, ""},
    {"one button", kOk, kShort, 0, "Right Tab", kOpen, 0, ""},
    {"Left, then Enter", kYesNoCancel, kShort, 0, "Left Enter", kIdCancel, 2,
     ""},

    // A button's letter presses it, in either case; OK, Cancel and Help
    // have none.
    {"n", kYesNoCancel, kShort, 0, "n", kIdNo, 0, ""},
    {"N", kYesNoCancel, kShort, 0, "N", kIdNo, 0, ""},
    {"y", kYesNoCancel, kShort, 0, "y", kIdYes, 0, ""},
    {"r", kAbortRetryIgnore, kShort, 0, "r", kIdRetry, 0, ""},
    {"i", kAbortRetryIgnore, kShort, 0, "i", kIdIgnore, 0, ""},
    {"t", kCancelTryContinue, kShort, 0, "t", kIdTryAgain, 0, ""},
    {"c is Continue's", kCancelTryContinue, kShort, 0, "c", kIdContinue, 0, ""},
    {"no letter for OK", kOk, kShort, 0, "o", kOpen, 0, ""},
    {"no letter for Cancel", kOkCancel, kShort, 0, "c", kOpen, 0, ""},
    {"a letter of no button", kYesNo, kShort, 0, "x", kOpen, 0, ""},

    // Alt and a letter come as Escape with the letter behind it: the
    // letter's button, not Escape's answer.
    {"Alt+N", kYesNoCancel, kShort, 0, "Esc+n", kIdNo, 0, ""},
    {"Alt+Y", kYesNoCancel, kShort, 0, "Esc+Y", kIdYes, 0, ""},
    {"Alt and no button's letter", kYesNoCancel, kShort, 0, "Esc+x", kOpen, 0,
     ""},
    {"Escape, then N later", kYesNoCancel, kShort, 0, "Esc n", kIdCancel, 0,
     ""},
    // The key behind an Escape that is not Alt's is a key of its own.
    {"Escape with Enter behind it", kYesNo, kShort, 0, "Esc+Enter", kIdYes, 0,
     ""},
    {"Escape with Left behind it", kYesNo, kShort, 0, "Esc+Left", kOpen, 1, ""},
    {"Escape, then Alt+N", kYesNo, kShort, 0, "Esc+Esc+n", kIdNo, 0, ""},

    // Help answers nothing and leaves the box open.
    {"Help", kOk | kHelp, kShort, 0, "Right Enter", kOpen, 1, ""},
    {"Help, then OK", kOk | kHelp, kShort, 0, "Right Enter Tab Enter", kIdOk, 0,
     ""},
    {"Help has no letter", kOk | kHelp, kShort, 0, "h", kOpen, 0, ""},
    {"Escape with Help", kOkCancel | kHelp, kShort, 0, "Esc", kIdCancel, 0, ""},

    // Up, Down and the page keys scroll a text higher than the box; the
    // focus stays.
    {"tall text", kOk, kTall, 0, "", kOpen, 0, "1-19/40"},
    {"Down", kOk, kTall, 0, "Down", kOpen, 0, "2-20/40"},
    {"Down, Up", kOk, kTall, 0, "Down Up", kOpen, 0, "1-19/40"},
    {"Up at the top", kOk, kTall, 0, "Up", kOpen, 0, "1-19/40"},
    {"Page Down", kOk, kTall, 0, "PgDn", kOpen, 0, "20-38/40"},
    {"Page Down past the end", kOk, kTall, 0, "PgDn*2", kOpen, 0, "22-40/40"},
    {"End", kOk, kTall, 0, "End", kOpen, 0, "22-40/40"},
    {"Down at the end", kOk, kTall, 0, "End Down", kOpen, 0, "22-40/40"},
    {"End, Page Up", kOk, kTall, 0, "End PgUp", kOpen, 0, "3-21/40"},
    {"End, Home", kOk, kTall, 0, "End Home", kOpen, 0, "1-19/40"},
    {"Down scrolls, the focus stays", kYesNo, kTall, 0, "Down", kOpen, 0,
     "2-20/40"},
    {"Left still moves the focus", kYesNo, kTall, 0, "Left", kOpen, 1,
     "1-19/40"},
    {"Tab still moves the focus", kYesNo, kTall, 0, "Tab", kOpen, 1, "1-19/40"},
    // Where the text fits, Up and Down move the focus, and the page keys
    // do nothing.
    {"Down on a text that fits", kYesNo, kShort, 0, "Down", kOpen, 1, ""},
    {"Up on a text that fits", kYesNoCancel, kShort, 0, "Up", kOpen, 2, ""},
    {"page keys on a text that fits", kYesNo, kShort, 0, "PgDn PgUp Home End",
     kOpen, 0, ""},
    {"another function key", kYesNo, kShort, 0, "F5", kOpen, 0, ""},

    // A new size lays the text out again, keeping the same text at the
    // top where it can.
    {"lower screen", kOk, kTall, 0, "size:10x80", kOpen, 0, "1-5/40"},
    {"End, then a higher screen", kOk, kTall, 0, "End size:30x80", kOpen, 0,
     "16-40/40"},
    {"Down, then a lower screen", kOk, kTall, 0, "Down size:10x80", kOpen, 0,
     "2-6/40"},
    {"three rows", kOk, kTall, 0, "size:3x80", kOpen, 0, "1/40"},
    {"one row", kOk, kTall, 0, "size:1x80", kOpen, 0, "1/40"},
    {"a text made tall by a lower screen scrolls", kYesNo, kTwo, 0,
     "size:3x80 Down", kOpen, 0, "2/2"},
    {"and fits again on a higher one", kYesNo, kTwo, 0,
     "size:3x80 size:24x80 Down", kOpen, 1, ""},
    {"the focus stays", kYesNoCancel, kShort, 0, "Right size:10x40", kOpen, 1,
     ""},

    // A timeout closes the box after its seconds, keys or none.
    {"before the timeout", kOk, kShort, 1, "wait*9", kOpen, 0, ""},
    {"timeout", kOk, kShort, 1, "wait*10", kIdTimedOut, 0, ""},
    {"keys do not put it off", kYesNoCancel, kShort, 1, "Tab wait*5 Tab wait*5",
     kIdTimedOut, 2, ""},
    {"a key before the timeout", kYesNo, kShort, 2, "wait*5 n", kIdNo, 0, ""},
    {"no timeout", kOk, kShort, 0, "wait*100", kOpen, 0, ""},

    // A signal ends the box with no answer; a terminal that goes away
    // closes it as Escape would, or with no answer where Escape has none.
    {"signal", kYesNo, kShort, 0, "Right signal", 0, 1, ""},
    {"lost, Yes/No/Cancel", kYesNoCancel, kShort, 0, "lost", kIdCancel, 0, ""},
    {"lost, OK", kOk, kShort, 0, "lost", kIdOk, 0, ""},
    {"lost, Yes/No", kYesNo, kShort, 0, "lost", kIdNoAnswer, 0, ""},
    {"lost, Abort/Retry/Ignore", kAbortRetryIgnore, kShort, 0, "Right lost",
     kIdNoAnswer, 1, ""},

    // Ctrl+L draws the box again and answers nothing.
    {"Ctrl+L", kYesNoCancel, kShort, 0, "Right C-l", kOpen, 1, ""},
};

BoxRequest RequestFor(std::uint32_t style, std::string_view text,
                      std::uint32_t timeout_seconds) {
  BoxRequest request;
  request.caption = "Caption";
  request.text = text;
  request.model = MessageBoxModel(style, ButtonLanguage::kEnglish);
  request.timeout_seconds = timeout_seconds;
  return request;
}

TEST(BoxKeyLoopTest, AnswersEachCase) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(testing::Message()
                 << c.what << ": style 0x" << std::hex << c.style << ", keys \""
                 << c.keys << "\"");
    ScriptedScreen screen(c.keys);
    const std::int32_t answer =
        RunBoxLoop(RequestFor(c.style, c.text, c.timeout_seconds), screen);
    if (c.answer == kOpen)
      EXPECT_TRUE(screen.ran_out) << "closed with " << answer;
    else
      EXPECT_EQ(answer, c.answer) << (screen.ran_out ? "still open" : "");
    ASSERT_FALSE(screen.drawn.empty());
    EXPECT_EQ(screen.drawn.back().focused, c.focus);
    EXPECT_EQ(screen.drawn.back().mark, c.mark);
  }
}

TEST(BoxKeyLoopTest, CountsTheTimeoutDown) {
  ScriptedScreen screen("wait*40");
  EXPECT_EQ(RunBoxLoop(RequestFor(kOk, kShort, 3), screen), kIdTimedOut);
  std::vector<std::uint32_t> shown;
  for (const ScriptedScreen::Drawn& drawn : screen.drawn)
    if (shown.empty() || shown.back() != drawn.seconds_left)
      shown.push_back(drawn.seconds_left);
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{3, 2, 1}));
}

TEST(BoxKeyLoopTest, DrawsNothingWhenInterruptedBeforeItStarts) {
  ScriptedScreen screen("Enter");
  screen.interrupted = true;
  EXPECT_EQ(RunBoxLoop(RequestFor(kOk, kShort, 0), screen), 0);
  EXPECT_TRUE(screen.drawn.empty());
}

TEST(BoxKeyLoopTest, CtrlLRepaintsTheWholeScreen) {
  ScriptedScreen screen("C-l");
  RunBoxLoop(RequestFor(kOk, kShort, 0), screen);
  EXPECT_EQ(screen.log, "draw repaint draw ");
}

}  // namespace
}  // namespace vosperin
