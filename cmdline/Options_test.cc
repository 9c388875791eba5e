#include "cmdline/Options.h"

#include <gtest/gtest.h>

#include "cmdline/Arguments.h"
#include "cmdline/RunSettings.h"
#include "errors/Errors.h"
#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

struct NumberCase {
  const char* text;
  std::int32_t value;
};

const NumberCase kValidNumbers[] = {
    {"64", 64},
    {"0010", 10},  // Leading zeros.
    {"+16", 16},
    {"-1", -1},
    {"  64", 64},  // Leading spaces are skipped.
    {"$30", 48},
    {"$ff", 255},
    {"$FFFFFFFF", -1},  // A 32-bit pattern.
    {"$80000000", INT32_MIN},
    {"$000000000010", 16},  // Leading zeros are not significant digits.
    {"2147483647", 2147483647},
    {"-2147483647", -2147483647},
    {"2147483640", 2147483640},
};

const char* const kInvalidNumbers[] = {
    "",
    " ",
    "0x10",
    "-$10",  // No sign before "$".
    "+$10",
    "$",
    "-",
    "+",
    "$100000000",  // Nine significant hexadecimal digits.
    "$G",
    "2147483648",
    "-2147483648",  // The lowest 32-bit value is refused in decimal.
    "21474836470",
    "64 ",   // Trailing spaces.
    "\t64",  // Only spaces are skipped.
    "6 4",
    "1e3",
    "--1",
};

TEST(NumberOfTest, ConvertsValidTexts) {
  for (const NumberCase& c : kValidNumbers)
    EXPECT_EQ(NumberOf(c.text), c.value) << "text: \"" << c.text << "\"";
}

TEST(NumberOfTest, RefusesInvalidTextsWithTheWholeText) {
  for (const char* text : kInvalidNumbers) {
    try {
      NumberOf(text);
      ADD_FAILURE() << "accepted: \"" << text << "\"";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Text(), text);
    }
  }
}

// The settings after the options, for a command line.
struct OptionsCase {
  const char* command_line;
  const char* file_name;
  const char* title;
  std::uint16_t title_source;
  std::uint16_t style;
  std::uint16_t bad_option;
};

const OptionsCase kOptionsCases[] = {
    {"v", "VOSPERIN.TXT", "", 0, 0, 0},
    {"v notes.txt", "notes.txt", "", 0, 0, 0},
    {"v /T=Hello", "VOSPERIN.TXT", "Hello", 0, 0, 0},
    {"v /t=hello", "VOSPERIN.TXT", "hello", 0, 0, 0},
    {"v /T=", "VOSPERIN.TXT", "", 0, 0, 0},
    {"v \"/T=Two words\" a.txt", "a.txt", "Two words", 0, 0, 0},
    {"v /TT", "VOSPERIN.TXT", "Vosperin", 0, 0, 0},
    {"v /TTitle", "VOSPERIN.TXT", "Vosperin", 0, 0,
     0},  // Only the head counts.
    {"v /TE readme.txt", "readme.txt", "", 1, 0, 0},
    {"v /TEXT readme.txt", "readme.txt", "", 1, 0, 0},
    {"v /tf readme.txt", "readme.txt", "", 2, 0, 0},
    {"v /TE /TF", "VOSPERIN.TXT", "", 2, 0, 0},  // The last one decides.
    {"v /TF /te", "VOSPERIN.TXT", "", 1, 0, 0},
    {"v /T=First /T=Second", "VOSPERIN.TXT", "Second", 0, 0, 0},
    {"v /TT /T=Mine", "VOSPERIN.TXT", "Mine", 0, 0, 0},
    {"v /T=Mine /TT", "VOSPERIN.TXT", "Vosperin", 0, 0, 0},
    {"v /F=64", "VOSPERIN.TXT", "", 0, 64, 0},
    {"v /f=$ff", "VOSPERIN.TXT", "", 0, 255, 0},
    {"v /F=-1", "VOSPERIN.TXT", "", 0, 65535, 0},
    {"v /F=65600", "VOSPERIN.TXT", "", 0, 64, 0},
    {"v /F=$80000000", "VOSPERIN.TXT", "", 0, 0, 0},
    {"v \"/F= 64\"", "VOSPERIN.TXT", "", 0, 64, 0},
    {"v /F=4 /F=3", "VOSPERIN.TXT", "", 0, 3, 0},
    // Mixed case matches nothing: last, it names the file; else it is bad.
    {"v /Tt", "/Tt", "", 0, 0, 0},
    {"v /tE x.txt", "x.txt", "", 0, 0, 1},
    {"v /X", "/X", "", 0, 0, 0},
    {"v /T", "/T", "", 0, 0, 0},  // Two bytes match no head.
    {"v readme.txt /TE", "VOSPERIN.TXT", "", 1, 0, 1},
    {"v a.txt b.txt", "b.txt", "", 0, 0, 1},
    {"v \"\" a.txt", "a.txt", "", 0, 0, 0},
};

TEST(ApplyArgumentsTest, SetsWhatTheOptionsSay) {
  for (const OptionsCase& c : kOptionsCases) {
    FakePlatform platform;
    platform.arguments = SplitArguments(c.command_line);
    RunSettings settings;
    ApplyArguments(platform, settings);
    SCOPED_TRACE(std::string("command line: ") + c.command_line);
    EXPECT_EQ(settings.TextFileName, c.file_name);
    EXPECT_EQ(settings.BoxTitle, c.title);
    EXPECT_EQ(settings.TitleSource, c.title_source);
    EXPECT_EQ(settings.BoxStyle, c.style);
    EXPECT_EQ(settings.BadOption, c.bad_option);
  }
}

TEST(ApplyArgumentsTest, BadNumberStopsTheLoop) {
  const struct {
    const char* command_line;
    const char* text;
  } cases[] = {
      {"v /F=abc", "abc"},
      {"v /F=", ""},
      {"v \"/F=64 \"", "64 "},
      // An earlier bad argument does not prevent the conversion failure.
      {"v stray /F=abc", "abc"},
      // Later arguments are not looked at: no file name is taken.
      {"v /F=x later.txt", "x"},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.arguments = SplitArguments(c.command_line);
    RunSettings settings;
    try {
      ApplyArguments(platform, settings);
      ADD_FAILURE() << "no error for " << c.command_line;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Text(), c.text) << c.command_line;
    }
    EXPECT_EQ(settings.TextFileName, "VOSPERIN.TXT") << c.command_line;
  }
}

}  // namespace
}  // namespace vosperin
