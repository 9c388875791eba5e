#include "cmdline/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

// The arguments as the options see them, one ArgumentAt at a time.
std::vector<std::string> AllArguments(const std::string& command_line) {
  FakePlatform platform;
  platform.arguments = SplitArguments(command_line);
  std::vector<std::string> arguments;
  const std::size_t count = ArgumentCount(platform);
  for (std::size_t i = 1; i <= count; ++i)
    arguments.push_back(ArgumentAt(platform, i));
  return arguments;
}

using namespace std::string_literals;

struct SplitCase {
  std::string command_line;  // Program path first.
  std::vector<std::string> arguments;
};

const SplitCase kSplitCases[] = {
    {"prog", {}},
    {"prog   ", {}},
    {"prog a \"b c\" d", {"a", "b c", "d"}},
    {"prog /T=\"Two words\"", {"/T=Two words"}},
    {"prog \"/T=Two words\"", {"/T=Two words"}},
    {"prog ab\"\"cd", {"abcd"}},
    // A pair of quotes between arguments stands for nothing.
    {"prog x \"\" y", {"x", "y"}},
    {"prog \"\"\"\"x", {"x"}},
    // An unterminated quoted run takes the rest of the line.
    {"prog \"a b", {"a b"}},
    {"prog \"a\tb\x01"
     "c",
     {"a\tb\x01"
      "c"}},
    // Tabs and the other control bytes separate as a space does; 0x7F not.
    {"prog a\tb\x01"
     "c\x1F"
     "d",
     {"a", "b", "c", "d"}},
    {"prog a\x7F"
     "b",
     {"a\x7F"
      "b"}},
    // High bytes are argument bytes, so double-byte characters pass whole.
    {"prog \x83\x5C\x82\xA0", {"\x83\x5C\x82\xA0"}},
    // The program path follows the same rule.
    {"\"C:\\Program Files\\v.exe\" /TT", {"/TT"}},
    // Collecting goes on after a closing quote: no space, no new argument.
    {"\"C:\\Program Files\\v.exe\"/TT", {}},
    // The system hands the text over NUL-terminated.
    {"prog a\0b"s, {"a"}},
};

TEST(ArgumentsTest, SplitsAsTheTableSays) {
  for (const SplitCase& c : kSplitCases) {
    EXPECT_EQ(AllArguments(c.command_line), c.arguments)
        << "command line: " << c.command_line;
  }
}

TEST(ArgumentsTest, ArgumentPastTheCountIsEmpty) {
  FakePlatform platform;
  platform.arguments = SplitArguments("prog a b");
  EXPECT_EQ(ArgumentAt(platform, 2), "b");
  EXPECT_EQ(ArgumentAt(platform, 3), "");
  EXPECT_EQ(ArgumentAt(platform, 100), "");
  FakePlatform no_arguments;
  no_arguments.arguments = SplitArguments("prog");
  EXPECT_EQ(ArgumentAt(no_arguments, 1), "");
}

// A folder's worth of names ("vosperin *"): split once, each one in place.
TEST(ArgumentsTest, ManyArguments) {
  std::string command_line = "prog";
  std::vector<std::string> expected;
  for (int i = 1; i <= 200000; ++i) {
    expected.push_back("file" + std::to_string(i) + ".txt");
    command_line += " " + expected.back();
  }
  EXPECT_EQ(AllArguments(command_line), expected);
}

TEST(ArgumentsTest, NextArgumentReturnsWhereCollectingStopped) {
  const ArgumentAndPosition first = NextArgument("  ab\"c d\"e f", 0);
  EXPECT_EQ(first.argument, "abc de");
  EXPECT_EQ(first.position, 10u);
  EXPECT_EQ(NextArgument("  ab\"c d\"e f", first.position).argument, "f");
}

TEST(ArgumentsTest, LongArgumentsAreHeldWhole) {
  const std::string path(1000, 'x');
  EXPECT_EQ(AllArguments("prog " + path), std::vector<std::string>{path});
}

}  // namespace
}  // namespace vosperin
