/*
 * Checks the wording and the limits of the reports against a fake platform, which supplies the
 * module path and base and records what would have been shown. Expected texts are mostly built
 * with FillPattern from the same Japanese patterns, so these tests pin which values go in and in
 * what order, not the wording of the patterns. Each test makes its own platform, so no recorded
 * box carries over.
 */
#include "ui/ErrorReports.h"

#include <gtest/gtest.h>

#include "errors/Errors.h"
#include "platform/fake/FakePlatform.h"
#include "ui/Messages.h"

namespace vosperin {
namespace {

std::string TextFor(const Exception& error, FakePlatform& platform) {
  return FailureText(error, platform);
}

TEST(FailureTextTest, NamesKindModulePositionAndMessage) {
  FakePlatform platform;
  platform.module_file_name = "C:\\Tools\\vosperin.exe";
  platform.module_base = 0x400000;

  const std::string convert = TextFor(EConvertError("abc", 0x401234), platform);
  EXPECT_EQ(
      convert,
      FillPattern(JapaneseText(SFailurePattern),
                  {"EConvertError", "vosperin.exe", "00001234",
                   FillPattern(JapaneseText(SInvalidInteger), {"abc"}), "."}));

  // Code 32 has no text of its own, so the general wording with the number is expected; 0x40ABCD
  // less the base 0x400000 gives 0000ABCD.
  const std::string held =
      TextFor(EInOutError(kErrorSharingViolation, 0x40ABCD), platform);
  EXPECT_EQ(held, FillPattern(JapaneseText(SFailurePattern),
                              {"EInOutError", "vosperin.exe", "0000ABCD",
                               "I/O \xB4\xD7\xB0 (32)", "."}));
}

TEST(FailureTextTest, InOutMessagesFollowTheSystemCode) {
  FakePlatform platform;
  const struct {
    SystemError code;
    std::string_view message;
  } cases[] = {
      {kErrorFileNotFound, JapaneseText(SFileNotFound)},
      {kErrorPathNotFound, JapaneseText(SInvalidFilename)},
      {kErrorTooManyOpenFiles, JapaneseText(STooManyOpenFiles)},
      {kErrorAccessDenied, JapaneseText(SAccessDenied)},
      {kErrorReadPastEnd, JapaneseText(SEndOfFile)},
      {kErrorDiskWrite, JapaneseText(SDiskFull)},
      {kErrorInvalidInput, JapaneseText(SInvalidInput)},
      {123, "I/O \xB4\xD7\xB0 (123)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorMessage(EInOutError(c.code, 0), platform), c.message)
        << "code " << c.code;
}

TEST(FailureTextTest, AFullStopIsAddedOnlyWhereNoneEndsTheMessage) {
  FakePlatform platform;
  // An empty message leaves two line feeds side by side at the end; a stop added there would come
  // between them.
  const struct {
    const char* message;
    const char* ending;
  } cases[] = {
      {"No stop", "No stop.\n"},
      {"Ends.", "Ends.\n"},
      {"", "\n\n"},
  };
  for (const auto& c : cases) {
    const std::string text = FailureText("ETest", c.message, 0, platform);
    const std::string ending = c.ending;
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << c.message;
  }
}

TEST(FailureTextTest, ModuleNameIsAfterTheLastBackslashAndAtMost63Bytes) {
  FakePlatform platform;
  const struct {
    std::string path;
    std::string name;
  } cases[] = {
      {"C:\\a\\b\\prog.exe", "prog.exe"},
      {"prog.exe", "prog.exe"},
      {"C:\\\x83\x5C\\x.exe", "x.exe"},
      {"C:\\\x83\x5Cx.exe", "\x83\x5Cx.exe"},  // 0x5C inside a character.
      {"C:\\" + std::string(100, 'p'), std::string(63, 'p')},
  };
  for (const auto& c : cases) {
    platform.module_file_name = c.path;
    const std::string text = TextFor(EInOutError(5, 0), platform);
    // Values not given are filled in as empty, so the comparison stops at the first line feed,
    // before the parts that would differ.
    const std::string expected_start =
        FillPattern(JapaneseText(SFailurePattern), {"EInOutError", c.name});
    EXPECT_EQ(text.substr(0, expected_start.find('\n')),
              expected_start.substr(0, expected_start.find('\n')))
        << c.path;
  }
}

TEST(FailureTextTest, CutAt255BytesNeverInsideACharacter) {
  FakePlatform platform;
  // Successive pads change the parity of the start, so the limit falls both between two characters
  // and inside one.
  for (std::size_t pad = 0; pad < 4; ++pad) {
    // A long number text of double-byte characters, shifted by `pad`.
    std::string number(pad, 'x');
    for (int i = 0; i < 200; ++i) number += "\x82\xA0";
    const std::string text = TextFor(EConvertError(number, 0), platform);
    EXPECT_LE(text.size(), kMaxFailureText);
    // Keeping a two-byte character whole costs at most one byte, so the length is 254 or 255.
    EXPECT_GE(text.size(), kMaxFailureText - 1);
    // Walking by characters lands exactly on the end.
    std::size_t i = 0;
    while (i < text.size()) i += platform.IsLeadByte(text[i]) ? 2 : 1;
    // A lead byte left alone at the end would carry the walk one past the size, to 256 for a text
    // of 255.
    EXPECT_EQ(i, text.size()) << "pad " << pad;
  }
}

TEST(ReportFailureTest, ShowsTheTextWithItsCaption) {
  FakePlatform platform;
  ReportFailure(EInOutError(5, 0), platform, 0);
  ASSERT_EQ(platform.failures.size(), 1u);
  EXPECT_EQ(platform.failures[0].caption, JapaneseText(SFailureCaption));
  EXPECT_EQ(platform.failures[0].text,
            FailureText(EInOutError(5, 0), platform));
}

// The ampersand must reach the form as written, neither doubled nor dropped.
TEST(ShowErrorDialogTest, CaptionAndButtonAreTheSystemTexts) {
  FakePlatform platform;
  ShowErrorDialog("R&D.txt", platform, 0);
  ASSERT_EQ(platform.error_forms.size(), 1u);
  EXPECT_EQ(platform.error_forms[0].message, "R&D.txt");
  EXPECT_EQ(platform.error_forms[0].caption, "\xB4\xD7\xB0");
  EXPECT_EQ(platform.error_forms[0].button, "OK");
}

}  // namespace
}  // namespace vosperin
