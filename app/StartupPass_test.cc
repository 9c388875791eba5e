/*
 * Runs the whole program, and the texts of its usage and version, against a FakePlatform. A test
 * puts arguments, files, variables and the box's answer into the fake, calls RunProgram, then
 * compares the exit status and what the fake recorded: titles, boxes, error dialogs, warnings,
 * failure reports and usages. Most tests walk a table, and SCOPED_TRACE names the row in a
 * failure. Each run gets a fresh platform, because the records grow during a run and many checks
 * count their entries.
 */
#include "app/StartupPass.h"

#include <gtest/gtest.h>

#include <new>

#include "cmdline/Arguments.h"
#include "platform/fake/FakePlatform.h"
#include "ui/Messages.h"
#include "ui/Usage.h"

namespace vosperin {
namespace {

// Builds the text the same way as RunStartupPass: the message, a CR with no LF, then the name as
// passed. NotFound("dir") therefore ends in "\rdir".
std::string NotFound(const std::string& name) {
  return std::string(JapaneseText(SNotFound)) + "\r" + name;
}

// One run of the program: what it showed and how it ended.
struct RunCase {
  const char* what;
  // The first word, "v", stands for the program and is not counted as an argument: "v /?" has one
  // argument, "v" has none.
  const char* command_line;
  std::map<std::string, FakeFile> files;
  // What the fake box returns. It has no effect in rows that end before a box is shown, such as
  // the missing file.
  std::int32_t box_result;
  // Expected:
  int status;
  // A run that ends normally sets two: the caption during the pass, then "Vosperin" in the run
  // phase. An exception skips the second, and one thrown while the arguments are applied skips
  // both.
  std::vector<std::string> titles;  // Every title set, in order.
  // Fields a row leaves off keep the defaults of ShownBox, and the test compares text, caption,
  // style and code page.
  std::vector<ShownBox> boxes;
  std::vector<std::string> error_messages;
  // How many failure reports were shown; their wording is not compared for these rows.
  std::size_t failures;
};

// VOSPERIN_EXIT is not set here, so the status is 0 whatever button was pressed, and 1 only after
// a failure report. Text read from a file gains a final CR LF when it has any ("N" is shown as
// "N\r\n", an empty file as ""), while a text from /M= is shown unchanged. In the low 16 bits row,
// 0x10000 & 0xFFFF is 0, so the box counts as shown but the memory dialog follows it.
const RunCase kRunCases[] = {
    {"no arguments, file there",
     "v",
     {{"VOSPERIN.TXT", {EntryKind::kFile, "Hi\nthere"}}},
     1,
     0,
     {"VOSPERIN", "Vosperin"},
     {{"Hi\nthere\r\n", "VOSPERIN", 0}},
     {},
     0},
    {"no arguments, no file",
     "v",
     {},
     1,
     0,
     {"VOSPERIN", "Vosperin"},
     {},
     {NotFound("VOSPERIN.TXT")},
     0},
    {"stray argument and missing file: only the bad-argument dialog",
     "v stray missing.txt",
     {},
     1,
     0,
     {"missing", "Vosperin"},
     {},
     {std::string(JapaneseText(SBadOption))},
     0},
    {"stray argument: the file is not even read",
     "v a.txt b.txt",
     {{"b.txt", {EntryKind::kFile, "B"}}},
     1,
     0,
     {"b", "Vosperin"},
     {},
     {std::string(JapaneseText(SBadOption))},
     0},
    {"caption, style, button pressed",
     "v /T=Note /F=4 n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     7,
     0,
     {"Note", "Vosperin"},
     {{"N\r\n", "Note", 4}},
     {},
     0},
    {"a given caption wins over /TE and /TF",
     "v /TF /T=Mine /TE n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     1,
     0,
     {"Mine", "Vosperin"},
     {{"N\r\n", "Mine", 0}},
     {},
     0},
    {"/TE captions with the extension",
     "v /TE C:\\d\\n.txt",
     {{"C:\\d\\n.txt", {EntryKind::kFile, ""}}},
     1,
     0,
     {"n.txt", "Vosperin"},
     {{"", "n.txt", 0}},
     {},
     0},
    {"box not created",
     "v /F=7 n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     0,
     0,
     {"n", "Vosperin"},
     {{"N\r\n", "n", 7}},
     {std::string(JapaneseText(SBoxNoMemory))},
     0},
    {"a question with nobody to ask: that dialog, not the memory one",
     "v /F=4 n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     kNobodyToAsk,
     0,
     {"n", "Vosperin"},
     {{"N\r\n", "n", 4}},
     {std::string(JapaneseText(SNoDisplayToAsk))},
     0},
    // A text given on the command line (/M=) is shown as given, in the
    // encoding of the arguments; no file is read for it.
    {"/M= is the text, captioned with the program's name",
     "v /M=Hi",
     {},
     1,
     0,
     {"Vosperin", "Vosperin"},
     {{"Hi", "Vosperin", 0, 0, kCodePageOfArguments}},
     {},
     0},
    {"/M= with a caption and a style, its spaces quoted",
     "v /T=Q /F=36 \"/M=Go on?\"",
     {},
     6,
     0,
     {"Q", "Vosperin"},
     {{"Go on?", "Q", 36, 0, kCodePageOfArguments}},
     {},
     0},
    {"/M= the last one wins, and /TE takes no caption from a file",
     "v /TE /M=a /m=b n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     1,
     0,
     {"Vosperin", "Vosperin"},
     {{"b", "Vosperin", 0, 0, kCodePageOfArguments}},
     {},
     0},
    {"/M= empty is an empty text, not the default file",
     "v /M=",
     {{"VOSPERIN.TXT", {EntryKind::kFile, "N"}}},
     1,
     0,
     {"Vosperin", "Vosperin"},
     {{"", "Vosperin", 0, 0, kCodePageOfArguments}},
     {},
     0},
    {"/M= beside a stray argument: only the bad-argument dialog",
     "v /M=x stray n.txt",
     {},
     1,
     0,
     {"Vosperin", "Vosperin"},
     {},
     {std::string(JapaneseText(SBadOption))},
     0},
    {"only the low 16 bits of the result tell failure",
     "v n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     0x10000,
     0,
     {"n", "Vosperin"},
     {{"N\r\n", "n", 0}},
     {std::string(JapaneseText(SBoxNoMemory))},
     0},
    {"a NUL in the text ends what the box is given",
     "v n.txt",
     {{"n.txt", {EntryKind::kFile, std::string("A\0B", 3)}}},
     1,
     0,
     {"n", "Vosperin"},
     {{"A", "n", 0}},
     {},
     0},
    {"the character set the file's reading settled goes with its text",
     "v u.txt",
     {{"u.txt",
       {EntryKind::kFile, "A", kNoError, kNoError, kNoError, std::nullopt,
        kCodePageUtf8}}},
     1,
     0,
     {"u", "Vosperin"},
     {{"A\r\n", "u", 0, 0, kCodePageUtf8}},
     {},
     0},
    {"a directory counts as missing",
     "v dir",
     {{"dir", {EntryKind::kDirectory, ""}}},
     1,
     0,
     {"dir", "Vosperin"},
     {},
     {NotFound("dir")},
     0},
    {"the missing name is shown as passed",
     "v C:\\x\\missing.txt",
     {},
     1,
     0,
     {"missing", "Vosperin"},
     {},
     {NotFound("C:\\x\\missing.txt")},
     0},
    {"bad number: failure report, nothing after it",
     "v /F=abc n.txt",
     {{"n.txt", {EntryKind::kFile, "N"}}},
     1,
     1,
     {},
     {},
     {},
     1},
    {"failing open: failure report after the title",
     "v held.txt",
     {{"held.txt", {EntryKind::kFile, "H", 32}}},
     1,
     1,
     {"held"},
     {},
     {},
     1},
};

TEST(RunProgramTest, ShowsOneOutcomeAndEndsWithItsStatus) {
  for (const RunCase& c : kRunCases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.arguments = SplitArguments(c.command_line);
    platform.files = c.files;
    platform.box_result = c.box_result;

    // The run has to come before the checks below, which read what it left in the platform.
    EXPECT_EQ(RunProgram(platform), c.status);
    EXPECT_EQ(platform.titles, c.titles);
    // An ASSERT, since the loop below indexes both vectors by the expected size. When it fails it
    // leaves the whole test, so the rows after it are not run.
    ASSERT_EQ(platform.boxes.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(platform.boxes[i].text, c.boxes[i].text);
      EXPECT_EQ(platform.boxes[i].caption, c.boxes[i].caption);
      EXPECT_EQ(platform.boxes[i].style, c.boxes[i].style);
      // Tells a text from the command line, marked kCodePageOfArguments, from one read from a
      // file, whose code page comes with the reading.
      EXPECT_EQ(platform.boxes[i].code_page, c.boxes[i].code_page);
    }
    // Gathers the messages alone, in the order shown, so that one comparison covers their number,
    // order and wording. Caption and button are the same for every error dialog and are checked on
    // the way.
    std::vector<std::string> messages;
    for (const ShownErrorForm& form : platform.error_forms) {
      messages.push_back(form.message);
      EXPECT_EQ(form.caption, JapaneseText(SErrorCaption));
      EXPECT_EQ(form.button, "OK");
    }
    EXPECT_EQ(messages, c.error_messages);
    EXPECT_EQ(platform.failures.size(), c.failures);
    // A given text looks for no file.
    if (std::string(c.command_line).find("/M=") != std::string::npos ||
        std::string(c.command_line).find("/m=") != std::string::npos)
      EXPECT_TRUE(platform.opened.empty());
  }
}

// The buttons of each set the box offers, as it returns them.
struct ButtonSetCase {
  // The whole switch, put into the command line as it stands.
  const char* style;
  // Every ID is non-zero, so none of them is taken for a box that could not be created.
  std::vector<std::int32_t> buttons;
};

const ButtonSetCase kButtonSets[] = {
    {"/F=0", {1}},          // OK
    {"/F=1", {1, 2}},       // OK Cancel
    {"/F=2", {3, 4, 5}},    // Abort Retry Ignore
    {"/F=3", {6, 7, 2}},    // Yes No Cancel
    {"/F=4", {6, 7}},       // Yes No
    {"/F=5", {4, 2}},       // Retry Cancel
    {"/F=6", {2, 10, 11}},  // Cancel Try Again Continue
};

// Goes through every button of every set under four values of VOSPERIN_EXIT: 16 buttons by 4
// values, 64 runs. With /F=3 and button 7 the status is 7 under "button" and 0 under "BUTTON",
// since case matters.
TEST(RunProgramTest, TheButtonIsTheExitStatusOnlyWhenAskedFor) {
  // Only the exact value "button" asks; anything else keeps 0.
  const std::pair<const char*, bool> kSettings[] = {
      {"", false}, {"button", true}, {"BUTTON", false}, {"buttons", false}};
  for (const ButtonSetCase& set : kButtonSets) {
    for (std::int32_t button : set.buttons) {
      for (const auto& [setting, asked] : kSettings) {
        SCOPED_TRACE(std::string(set.style) + ", button " +
                     std::to_string(button) + ", VOSPERIN_EXIT=" + setting);
        FakePlatform platform;
        platform.arguments =
            SplitArguments(std::string("v ") + set.style + " n.txt");
        // The subscript creates the entry, and its other fields keep the defaults, which make it a
        // file that is present and can be read.
        platform.files["n.txt"].contents = "N";
        platform.box_result = button;
        platform.variables["VOSPERIN_EXIT"] = setting;
        EXPECT_EQ(RunProgram(platform), asked ? button : 0);
        // A pressed button ends the pass without an error dialog, even when its ID becomes a
        // non-zero status.
        EXPECT_TRUE(platform.error_forms.empty());
      }
    }
  }
}

// What else can happen, with and without VOSPERIN_EXIT=button.
struct OutcomeCase {
  const char* what;
  const char* command_line;
  // Rows that show no box mostly carry 6, the ID of Yes: if it leaked into the result, the status
  // would be 6 instead of 255 or 124.
  std::int32_t box_result;
  int status;                     // Without the setting.
  int button_status;              // With VOSPERIN_EXIT=button.
  // Defaults to false, so only the rows about unanswered dialogs need to name it.
  bool dialogs_time_out = false;  // Error dialogs close by themselves.
};

// Without the setting, only a failure report gives 1. With it, an answered error dialog turns the
// pass's 0 into 255, and one that closed by itself returns kIdTimedOut, which becomes 124. Usage
// that was shown is 0 both ways, because RunProgram returns before any button is considered; only
// its timeout goes through StatusAfterBox.
const OutcomeCase kOutcomes[] = {
    {"stray argument: error dialog", "v a.txt n.txt", 6, 0, 255},
    {"missing file: error dialog", "v gone.txt", 6, 0, 255},
    {"box not created: error dialog", "v /F=7 n.txt", 0, 0, 255},
    {"nobody to ask: error dialog", "v /F=4 n.txt", kNobodyToAsk, 0, 255},
    {"bad number: failure report", "v /F=abc n.txt", 6, 1, 255},
    {"failing open: failure report", "v held.txt", 6, 1, 255},
    {"usage", "v /?", 6, 0, 0},
    {"the box closed by itself", "v n.txt", kIdTimedOut, 0, 124},
    {"the box lost with nothing to answer", "v /F=4 n.txt", kIdNoAnswer, 0,
     125},
    // Nobody answered a dialog that closed by itself: not a success.
    {"stray argument: closed by itself", "v a.txt n.txt", 6, 0, 124, true},
    {"missing file: closed by itself", "v gone.txt", 6, 0, 124, true},
    {"box not created: closed by itself", "v /F=7 n.txt", 0, 0, 124, true},
    {"bad number: the report closed by itself", "v /F=abc n.txt", 6, 1, 124,
     true},
    {"usage: its box closed by itself", "v /?", 6, 0, 124, true},
};

TEST(RunProgramTest, EachOutcomeHasItsStatus) {
  for (const OutcomeCase& c : kOutcomes) {
    for (const bool button : {false, true}) {
      SCOPED_TRACE(std::string(c.what) +
                   (button ? ", VOSPERIN_EXIT=button" : ""));
      FakePlatform platform;
      platform.arguments = SplitArguments(c.command_line);
      // Both files are there in every row and the command line picks one. "gone.txt" is never
      // added, which makes it the missing file.
      platform.files["n.txt"].contents = "N";
      // The file is found by the search but cannot be opened, so the run ends in the failure
      // report and not in the not-found dialog.
      platform.files["held.txt"].open_error = 32;
      platform.box_result = c.box_result;
      platform.dialogs_time_out = c.dialogs_time_out;
      // In the other run the variable is absent, not set to some other value.
      if (button) platform.variables["VOSPERIN_EXIT"] = "button";
      EXPECT_EQ(RunProgram(platform), button ? c.button_status : c.status);
    }
  }
}

// VOSPERIN_TIMEOUT as the box, the error dialog and the failure report are
// asked for it, and what a script is told.
struct TimeoutRunCase {
  const char* setting;
  // 0 means that nothing closes by itself.
  std::uint32_t seconds;  // As the box is asked for it.
  bool warned;            // A line on standard error.
};

// A value that is not a whole number, such as "2.5" or "soon", is not rounded or guessed at: the
// timeout becomes 0 and a warning is written. "0" is a valid way to ask for the same and brings no
// warning.
const TimeoutRunCase kTimeoutRuns[] = {
    {"", 0, false},   {"2", 2, false},   {"0", 0, false},
    {"2.5", 0, true}, {"soon", 0, true},
};

TEST(RunProgramTest, TheTimeoutReachesEveryBoxOrIsSaidToBeWrong) {
  for (const TimeoutRunCase& c : kTimeoutRuns) {
    // One command line for each kind of window: the text box, the not-found dialog, the
    // bad-argument dialog, the failure report and the usage.
    for (const char* command_line :
         {"v n.txt", "v gone.txt", "v a.txt n.txt", "v /F=abc n.txt", "v /?"}) {
      SCOPED_TRACE(std::string("VOSPERIN_TIMEOUT=") + c.setting + ", " +
                   command_line);
      FakePlatform platform;
      platform.arguments = SplitArguments(command_line);
      platform.files["n.txt"].contents = "N";
      platform.variables["VOSPERIN_TIMEOUT"] = c.setting;
      // The status is ignored here; EachOutcomeHasItsStatus covers it.
      RunProgram(platform);
      // Collects the timeouts from all four records. Comparing them with a vector of one element
      // checks the value and also that the run showed exactly one window.
      std::vector<std::uint32_t> seconds;
      for (const ShownBox& box : platform.boxes)
        seconds.push_back(box.timeout_seconds);
      for (const ShownErrorForm& form : platform.error_forms)
        seconds.push_back(form.timeout_seconds);
      for (const ShownFailure& failure : platform.failures)
        seconds.push_back(failure.timeout_seconds);
      seconds.insert(seconds.end(), platform.usage_timeouts.begin(),
                     platform.usage_timeouts.end());
      EXPECT_EQ(seconds, std::vector<std::uint32_t>{c.seconds});
      // The stray argument adds no warning of its own, because the fake's default text is the
      // Japanese one, which names no argument. The count is that of the timeout's warning alone.
      EXPECT_EQ(platform.warnings.size(), c.warned ? 1u : 0u);
      if (c.warned) {
        // The warning has to quote the rejected value, for example "2.5".
        EXPECT_NE(platform.warnings[0].find(c.setting), std::string::npos);
      }
    }
  }
}

// Every variable is read once, before anything is shown, and lands where
// its row says: the box's settings, the character set named for every
// file, and how a lost box ends the program.
TEST(RunProgramTest, TheEnvironmentReachesTheSeamOnce) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* font_family;
    const char* encoding;  // As NameTextEncoding is given it.
    int lost_yes_status;   // A lost box that answered Yes (6).
    // The status for a box lost with a failure: StatusAfterFailure with timed_out false, so 1, or
    // 255 with VOSPERIN_EXIT=button.
    int lost_failure_status;
  };
  const Case kCases[] = {
      {{}, "", "", 0, 1},
      {{{"VOSPERIN_FONT", "monospace"}}, "monospace", "", 0, 1},
      {{{"VOSPERIN_ENCODING", "KOI8-R"}}, "", "KOI8-R", 0, 1},
      {{{"VOSPERIN_EXIT", "button"}}, "", "", 6, 255},
      {{{"VOSPERIN_EXIT", "button"},
        {"VOSPERIN_FONT", "Noto Sans Mono"},
        {"VOSPERIN_ENCODING", "UTF-16"}},
       "Noto Sans Mono",
       "UTF-16",
       6,
       255},
  };
  for (const Case& c : kCases) {
    // The second command line ends at the usage, without the start-up pass, and so shows that the
    // environment is applied before help is considered.
    for (const char* command_line : {"v n.txt", "v /?"}) {
      SCOPED_TRACE(std::string(command_line) + ", font \"" + c.font_family +
                   "\", encoding \"" + c.encoding + "\"");
      FakePlatform platform;
      platform.arguments = SplitArguments(command_line);
      platform.files["n.txt"].contents = "N";
      platform.variables = c.variables;
      RunProgram(platform);
      // A vector of one element: NameTextEncoding is called exactly once in a run, whether or not
      // the variable is set.
      EXPECT_EQ(platform.named_encodings, std::vector<std::string>{c.encoding});
      ASSERT_EQ(platform.boxes_set_up.size(), 1u);
      // The callback is called after RunProgram has returned. That works because it captures the
      // exit setting by value and does not refer to the run's settings, which are gone by then.
      EXPECT_EQ(platform.boxes_set_up[0].after_box(6), c.lost_yes_status);
      EXPECT_EQ(platform.boxes_set_up[0].after_failure, c.lost_failure_status);
      for (const ShownBox& box : platform.boxes)
        EXPECT_EQ(box.font_family, c.font_family);
    }
  }
}

// A stray argument is named, on the dialog's second line and on standard
// error with the switches, where the language's dialog names it; the
// Japanese dialog names none, and nothing else is said.
TEST(RunProgramTest, AStrayArgumentIsNamedWhereTheLanguageNamesIt) {
  // With several stray arguments the first is named: in "v a b c.txt" the last argument is the
  // file, "a" and "b" are stray, and the dialog says "a".
  const struct {
    const char* command_line;
    const char* pattern;  // SBadOptionNamed; null: the Japanese one.
    std::string dialog;
    const char* named;  // In the warning; null: no warning.
  } kCases[] = {
      {"v --title=Hi q.txt", "Bad option.%s", "Bad option.\r--title=Hi",
       "\"--title=Hi\""},
      {"v a b c.txt", "Bad option.%s", "Bad option.\ra", "\"a\""},
      {"v --title=Hi q.txt", nullptr, std::string(JapaneseText(SBadOption)),
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.command_line) + (c.pattern ? "" : ", ja"));
    FakePlatform platform;
    platform.arguments = SplitArguments(c.command_line);
    // A null pattern leaves the fake's own text in place. It holds no "%s", which is how
    // RunStartupPass knows to name nothing and write no warning.
    if (c.pattern != nullptr)
      platform.program_texts[SBadOptionNamed] = c.pattern;
    RunProgram(platform);
    ASSERT_EQ(platform.error_forms.size(), 1u);
    EXPECT_EQ(platform.error_forms[0].message, c.dialog);
    if (c.named == nullptr) {
      EXPECT_TRUE(platform.warnings.empty());
      continue;
    }
    ASSERT_EQ(platform.warnings.size(), 1u);
    EXPECT_NE(platform.warnings[0].find(c.named), std::string::npos);
    // Two of the switches stand for the list of them that the warning carries beside the
    // argument's name.
    EXPECT_NE(platform.warnings[0].find("/T=caption"), std::string::npos);
    EXPECT_NE(platform.warnings[0].find("/M=text"), std::string::npos);
  }
}

// The only argument asks for help: what is shown, and whether the pass
// runs at all.
struct HelpCase {
  const char* what;
  const char* command_line;
  bool long_help_options;  // Linux
  bool file_named_so;      // A file of that name is there.
  const char* shown;       // "usage", "version", or "" for the pass.
  bool written = true;     // The usage's output takes it.
  int status = 0;
};

// "/?" is recognised before any file is looked for, so a file of that name changes nothing. The
// long forms count only where the platform takes them and no such file exists. A second argument
// rules help out altogether, and the start-up pass runs.
const HelpCase kHelpCases[] = {
    {"/? everywhere", "v /?", false, false, "usage"},
    {"/? can name no file", "v /?", true, true, "usage"},
    {"/? with more is a stray argument", "v /? n.txt", true, false, ""},
    {"--help on Linux", "v --help", true, false, "usage"},
    {"--version on Linux", "v --version", true, false, "version"},
    {"a file named --help is shown", "v --help", true, true, ""},
    {"a file named --version is shown", "v --version", true, true, ""},
    {"./--help is always a file", "v ./--help", true, false, ""},
    {"--help is a file name on Windows", "v --help", false, false, ""},
    {"--help not alone", "v /TT --help", true, false, ""},
    {"/?? is a file name", "v /??", true, false, ""},
    {"help that cannot be written is an error", "v --help", true, false,
     "usage", false, 1},
    {"so is a version", "v --version", true, false, "version", false, 1},
};

TEST(RunProgramTest, HelpTakesAwayNoFileName) {
  for (const HelpCase& c : kHelpCases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.arguments = SplitArguments(c.command_line);
    platform.long_help_options = c.long_help_options;
    platform.usage_written = c.written;
    if (c.file_named_so) {
      const std::string line = c.command_line;
      // The file's name is what follows the last space of the command line: "v --help" gives
      // "--help".
      platform.files[line.substr(line.rfind(' ') + 1)].contents = "F";
    }
    EXPECT_EQ(RunProgram(platform), c.status);
    const std::string shown = c.shown;
    if (shown.empty()) {
      EXPECT_TRUE(platform.usages.empty());
      // Which window the pass ends in depends on the row: a box when the file is there, otherwise
      // an error dialog. The sum accepts either, but only one.
      EXPECT_EQ(platform.boxes.size() + platform.error_forms.size(), 1u);
    } else {
      ASSERT_EQ(platform.usages.size(), 1u);
      EXPECT_EQ(platform.usages[0], shown == "usage"
                                        ? UsageText(c.long_help_options)
                                        : VersionText());
      EXPECT_TRUE(platform.boxes.empty());
      EXPECT_TRUE(platform.error_forms.empty());
      // Help returns before the pass and the run phase, the two places that set a title.
      EXPECT_TRUE(platform.titles.empty());
    }
  }
}

TEST(UsageTest, NamesTheProjectVersionAndTheLongFormsOnlyWhereTaken) {
  EXPECT_EQ(VersionText(), "Vosperin " VOSPERIN_TEST_VERSION "\n");
  // rfind with position 0 can match only at the start, so this asks whether the usage begins with
  // the name and version. The version macro has to be a string literal, as it is joined to its
  // neighbours at compile time.
  EXPECT_EQ(UsageText(false).rfind("Vosperin " VOSPERIN_TEST_VERSION ": ", 0),
            0u);
  EXPECT_EQ(UsageText(false).find("--help"), std::string::npos);
  // The line break is part of the search, so nothing may follow the two long forms on their line.
  EXPECT_NE(UsageText(true).find("vosperin --help | --version\n"),
            std::string::npos);
}

// However long a new switch's words, the usage still reads in a terminal
// of 80 columns.
TEST(UsageTest, EveryLineFitsEightyColumns) {
  for (const bool long_help_options : {false, true}) {
    const std::string usage = UsageText(long_help_options);
    // Has no step of its own: the body moves start past each line break, and the loop ends when
    // the last break is the last character.
    for (std::size_t start = 0; start < usage.size();) {
      const std::size_t end = usage.find('\n', start);
      // Must stop the test: with no line break found, end + 1 would wrap round to 0 and the loop
      // would begin again without end.
      ASSERT_NE(end, std::string::npos) << "the usage ends in a line break";
      // The length leaves out the line break and counts bytes; 79 is the most that passes.
      EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
      start = end + 1;
    }
  }
}

// A platform whose reads run out of memory, as a file larger than the memory
// left does.
class OutOfMemoryPlatform : public FakePlatform {
 public:
  // Only reading fails. The file is still found and opened, so the exception starts inside
  // ReadTextFile and has to travel through RunStartupPass to the std::bad_alloc handler in
  // RunProgram.
  SystemError ReadBlock(FileHandle, char*, std::size_t, std::size_t*) override {
    throw std::bad_alloc();
  }
};

TEST(RunProgramTest, RunningOutOfMemoryEndsInTheFailureReport) {
  OutOfMemoryPlatform platform;
  platform.arguments = SplitArguments("v big.txt");
  platform.files["big.txt"].contents = "B";
  EXPECT_EQ(RunProgram(platform), 1);
  // The text was never complete, so no box may have been shown before the report.
  EXPECT_TRUE(platform.boxes.empty());
  ASSERT_EQ(platform.failures.size(), 1u);
  // Compares the full wording, which shows that std::bad_alloc is reported under the name
  // EOutOfMemory with that error's own message.
  EXPECT_EQ(platform.failures[0].text,
            FillPattern(JapaneseText(SFailurePattern),
                        {"EOutOfMemory", "VOSPERIN.EXE", "00000000",
                         JapaneseText(SOutOfMemory), "."}));
}

// The one argument is not a request for help, so HelpAskedFor returns without looking for a file.
// The single search is the one RunStartupPass makes before it reads.
TEST(RunProgramTest, FileIsSearchedOnceAndOpenedOnce) {
  FakePlatform platform;
  platform.arguments = SplitArguments("v n.txt");
  platform.files["n.txt"].contents = "N";
  RunProgram(platform);
  EXPECT_EQ(platform.searches, std::vector<std::string>{"n.txt"});
  EXPECT_EQ(platform.opened, std::vector<std::string>{"n.txt"});
}

}  // namespace
}  // namespace vosperin
