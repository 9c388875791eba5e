#include "platform/linux/LinuxPlatform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/Arguments.h"
#include "platform/linux/box/RecordingBackend.h"

namespace vosperin {
namespace {

// argv as the system hands it over (program name first), and the arguments
// the program sees: each element whole, quotes and all, empty ones dropped.
struct ArgvCase {
  std::vector<std::string> argv;
  std::vector<std::string> arguments;
};

const ArgvCase kArgvCases[] = {
    {{"vosperin"}, {}},
    {{}, {}},  // Started with no argv at all.
    {{"vosperin", "notes.txt"}, {"notes.txt"}},
    {{"vosperin", "/T=Two words", "my file.txt"},
     {"/T=Two words", "my file.txt"}},
    {{"vosperin", "a\tb \x01"}, {"a\tb \x01"}},
    // A quote is an ordinary byte: the shell has already taken its own.
    {{"vosperin", "a\"b.txt"}, {"a\"b.txt"}},
    {{"vosperin", "/T=say \"hi\""}, {"/T=say \"hi\""}},
    {{"vosperin", "\""}, {"\""}},
    {{"vosperin", "\"\""}, {"\"\""}},
    // An empty element stands for nothing, wherever it is.
    {{"vosperin", "x", "", "y"}, {"x", "y"}},
    {{"vosperin", ""}, {}},
    // An empty program name is still the program name.
    {{"", "/T=Cap", "hello.txt"}, {"/T=Cap", "hello.txt"}},
    {{"", ""}, {}},
    {{"/opt/my tools/vosperin", "/TT"}, {"/TT"}},
    {{"vosperin", "\x83\x5C.txt"}, {"\x83\x5C.txt"}},
};

TEST(ArgumentsTest, ArgvElementsAreTheArguments) {
  for (const ArgvCase& c : kArgvCases) {
    LinuxPlatform platform(c.argv, kCodePageUtf8,
                           MakeStandardErrorBackend(kCodePageUtf8));
    std::vector<std::string> arguments;
    for (std::size_t i = 1; i <= ArgumentCount(platform); ++i)
      arguments.push_back(ArgumentAt(platform, i));
    EXPECT_EQ(arguments, c.arguments)
        << "argv: " << testing::PrintToString(c.argv);
    EXPECT_EQ(ArgumentAt(platform, arguments.size() + 1), "");
  }
}

// Only the reader's CR LF after a last LF goes: a Windows file, a text with
// no line end and a blank last line written on purpose stay.
TEST(DropUnixLastLineEndTest, OnlyTheCrLfAfterALastLfGoes) {
  const std::pair<const char*, const char*> kCases[] = {
      {"1\n2\n\r\n", "1\n2\n"},      // seq 2, as the reader joins it
      {"1\r\n2\r\n", "1\r\n2\r\n"},  // written on Windows
      {"1\n\n\r\n", "1\n\n"},        // a blank last line stays blank
      {"\n\r\n", "\n"},              // one empty line
      {"\r\n", "\r\n"},
      {"", ""},
      {"no end", "no end"},
  };
  for (const auto& [text, shown] : kCases) {
    std::string bytes = text;
    DropUnixLastLineEnd(bytes);
    EXPECT_EQ(bytes, shown) << testing::PrintToString(std::string(text));
  }
}

// "-" alone names standard input; every other name is a path as it stands.
TEST(PathOfTest, OnlyADashAloneIsStandardInput) {
  const std::pair<const char*, const char*> kCases[] = {
      {"-", "/dev/stdin"}, {"./-", "./-"}, {"--", "--"},
      {"-x", "-x"},        {"a/-", "a/-"}, {"", ""},
  };
  for (const auto& [name, path] : kCases) EXPECT_EQ(PathOf(name), path) << name;
}

// The platform reads the style once, and the backend is handed the box to
// draw: its caption, text, buttons and timeout. A button set Windows
// refuses (7 to 15) is no box at all, whichever backend would draw it.
TEST(ShowMessageBoxTest, TheBackendIsHandedTheBoxTheStyleAsksFor) {
  const struct {
    std::uint32_t style;
    std::vector<ButtonId> buttons;  // None: no box reaches the backend.
  } cases[] = {
      {0x0, {kIdOk}},
      {0x24, {kIdYes, kIdNo}},
      {0x4003, {kIdYes, kIdNo, kIdCancel, kIdHelp}},
      {0x7, {}},
      {0xF, {}},
      {0x47, {}},
  };
  for (const auto& c : cases) {
    std::vector<RecordedBox> shown;
    LinuxPlatform platform({"vosperin"}, kCodePageUtf8,
                           std::make_unique<RecordingBackend>(&shown));
    const std::int32_t result =
        platform.ShowMessageBox({"Caption", {"Text\r\n"}, c.style, 5});
    if (c.buttons.empty()) {
      EXPECT_EQ(result, 0) << c.style;
      EXPECT_TRUE(shown.empty()) << c.style;
      continue;
    }
    EXPECT_EQ(result, kIdOk) << c.style;
    ASSERT_EQ(shown.size(), 1u) << c.style;
    EXPECT_EQ(shown[0].caption, "Caption");
    EXPECT_EQ(shown[0].text, "Text\r\n");
    EXPECT_EQ(shown[0].timeout_seconds, 5u);
    std::vector<ButtonId> buttons;
    for (const BoxButton& button : shown[0].model.buttons)
      buttons.push_back(button.id);
    EXPECT_EQ(buttons, c.buttons) << c.style;
  }
}

TEST(StandardErrorTest, LineEndsAndControlCharacters) {
  const struct {
    const char* text;
    bool to_terminal;
    CodePageId code_page;
    const char* out;
  } cases[] = {
      {"a\r\nb\rc\nd", false, kCodePageUtf8, "a\nb\nc\nd\n"},
      {"", false, kCodePageUtf8, "\n"},
      {"ends\r\n", false, kCodePageUtf8, "ends\n"},
      // To a stream the bytes go as they are; to a terminal, inert.
      {"\x1B[2J\x07", false, kCodePageUtf8, "\x1B[2J\x07\n"},
      {"\x1B[2J\x07\x7F\tx", true, kCodePageUtf8, "^[[2J^G^?\tx\n"},
      {"\xC2\x9B"
       "31m \xC2\xA9",
       true, kCodePageUtf8, "M-^[31m \xC2\xA9\n"},
      // In Shift_JIS 0xC2 is a katakana, and 0x9B a lead byte.
      {"\xC2\x9B\x40", true, kCodePageShiftJis, "\xC2\x9B\x40\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextForStandardError(c.text, c.to_terminal, c.code_page), c.out)
        << testing::PrintToString(std::string(c.text));
}

// A converted text reaches standard error a piece at a time, cut wherever
// the converter's room ran out: between a CR and its LF too.
TEST(StandardErrorTest, ATextInPiecesIsWrittenAsTheWhole) {
  for (const std::string text :
       {"a\r\nb\rc\nd", "\r\n\r\n", "x\r", "\r\r\n\n", "\x1B[2J\r\n\tz"}) {
    for (const bool to_terminal : {false, true}) {
      const std::string whole =
          TextForStandardError(text, to_terminal, kCodePageUtf8);
      // Cut once at each place, and into single bytes.
      std::vector<std::vector<std::string_view>> cuttings;
      for (std::size_t at = 0; at <= text.size(); ++at)
        cuttings.push_back({std::string_view(text).substr(0, at),
                            std::string_view(text).substr(at)});
      cuttings.emplace_back();
      for (std::size_t i = 0; i < text.size(); ++i)
        cuttings.back().push_back(std::string_view(text).substr(i, 1));
      for (const auto& pieces : cuttings) {
        std::string out;
        StandardErrorWriter writer(to_terminal, kCodePageUtf8,
                                   [&](std::string_view p) { out += p; });
        for (const std::string_view piece : pieces) writer(piece);
        if (out.empty() || out.back() != '\n') out += '\n';
        EXPECT_EQ(out, whole)
            << testing::PrintToString(text) << " in " << pieces.size()
            << " pieces, the first " << pieces[0].size() << " bytes";
      }
    }
  }
}

TEST(WindowsErrorTest, ErrnoMapsToWindowsCodes) {
  const struct {
    int error_number;
    SystemError code;
  } cases[] = {
      {ENOENT, kErrorFileNotFound},       {ENOTDIR, kErrorPathNotFound},
      {EMFILE, kErrorTooManyOpenFiles},   {ENFILE, kErrorTooManyOpenFiles},
      {EACCES, kErrorAccessDenied},       {EPERM, kErrorAccessDenied},
      {EISDIR, kErrorAccessDenied},       {ENAMETOOLONG, kErrorFilenameTooLong},
      {ELOOP, kErrorCantResolveFilename}, {EIO, kErrorIoDevice},
      {EXDEV, kErrorGeneralFailure},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowsErrorOf(c.error_number), c.code) << c.error_number;
}

TEST(WildcardTest, StarAndQuestionMark) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.txt", "a.txt", true}, {"*.txt", "a.txt.bak", false},
      {"?.txt", "a.txt", true}, {"?.txt", "ab.txt", false},
      {"*", ".", true},         {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false}, {"[a].txt", "a.txt", false},
      {"a**", "a", true},       {"", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatches(c.pattern, c.name), c.matches)
        << c.pattern << " / " << c.name;
}

// A scoped temporary folder for the tests that touch the real disk.
class TempFolder : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vosperin-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  std::string Path(const std::string& name) const {
    return folder_ + "/" + name;
  }
  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(Path(name), std::ios::binary) << contents;
  }
  LinuxPlatform MakePlatform() const {
    return LinuxPlatform({"vosperin"}, kCodePageUtf8,
                         MakeStandardErrorBackend(kCodePageUtf8));
  }
  std::string folder_;
};

TEST_F(TempFolder, FindFirstEntryTellsFilesFromTheRest) {
  Write("b.txt", "B");
  Write("a.txt", "A");
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(Path("c.dir").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("nowhere", Path("dangling").c_str()), 0);
  ASSERT_EQ(symlink("a.txt", Path("link").c_str()), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  Path("socket").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(
      bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(listener);

  LinuxPlatform platform = MakePlatform();
  const struct {
    std::string name;
    EntryKind kind;
  } cases[] = {
      {Path("a.txt"), EntryKind::kFile},
      {Path("missing"), EntryKind::kNone},
      {Path("sub"), EntryKind::kDirectory},
      {Path("pipe"), EntryKind::kFile},
      {Path("dangling"), EntryKind::kNone},
      {Path("link"), EntryKind::kFile},
      // Character devices (a terminal, "/dev/stdin" from one) are read
      // to their end, as a pipe is; a socket cannot be read at all.
      {"/dev/null", EntryKind::kFile},
      {"/dev/zero", EntryKind::kFile},
      {"/dev/tty", EntryKind::kFile},
      {Path("socket"), EntryKind::kDevice},
      {Path("*.txt"), EntryKind::kFile},  // a.txt comes first.
      {Path("?.dir"), EntryKind::kDirectory},
      {Path("*.none"), EntryKind::kNone},
      {Path("*"), EntryKind::kDirectory},  // "." comes first.
      {Path("nofolder/*.txt"), EntryKind::kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform.FindFirstEntry(c.name), c.kind) << c.name;
}

TEST_F(TempFolder, OpenReadAndCloseWithWindowsCodes) {
  Write("a.txt", "hello");
  LinuxPlatform platform = MakePlatform();

  FileHandle handle = -1;
  ASSERT_EQ(platform.OpenTextFile(Path("a.txt"), &handle), kNoError);
  char buffer[128];
  std::size_t got = 0;
  ASSERT_EQ(platform.ReadBlock(handle, buffer, sizeof buffer, &got), kNoError);
  EXPECT_EQ(std::string(buffer, got), "hello");
  ASSERT_EQ(platform.ReadBlock(handle, buffer, sizeof buffer, &got), kNoError);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(platform.CloseTextFile(handle), kNoError);

  EXPECT_EQ(platform.OpenTextFile(Path("missing"), &handle), 2u);
  EXPECT_EQ(platform.OpenTextFile(Path("a.txt/x"), &handle), 3u);
  EXPECT_EQ(platform.OpenTextFile(Path("*.txt"), &handle), 2u);
}

// A regular file is read up to the size it had when it was opened: what is
// appended while it is read (a log still written, "yes >> file") is not
// part of this showing, and a file that grows for ever is not chased.
TEST_F(TempFolder, AFileIsReadUpToItsSizeWhenOpened) {
  const std::string start(200000, 'x');  // more than one read ahead
  Write("growing.txt", start);
  LinuxPlatform platform = MakePlatform();

  FileHandle handle = -1;
  ASSERT_EQ(platform.OpenTextFile(Path("growing.txt"), &handle), kNoError);
  std::ofstream(Path("growing.txt"), std::ios::binary | std::ios::app)
      << std::string(100000, 'y');
  std::string text;
  char buffer[128];
  std::size_t got = 0;
  do {
    ASSERT_EQ(platform.ReadBlock(handle, buffer, sizeof buffer, &got),
              kNoError);
    text.append(buffer, got);
  } while (got != 0);
  EXPECT_EQ(platform.CloseTextFile(handle), kNoError);
  EXPECT_EQ(text, start);
}

}  // namespace
}  // namespace vosperin
