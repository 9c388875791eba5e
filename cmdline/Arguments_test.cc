#include "cmdline/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vosperin {
namespace {

std::vector<std::string> AllArguments(std::string_view text) {
  std::vector<std::string> arguments;
  const std::size_t count = ArgumentCount(text);
  for (std::size_t i = 1; i <= count; ++i)
    arguments.push_back(ArgumentAt(text, i));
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
  EXPECT_EQ(ArgumentAt("prog a b", 3), "");
  EXPECT_EQ(ArgumentAt("prog a b", 100), "");
  EXPECT_EQ(ArgumentAt("prog", 1), "");
}

TEST(ArgumentsTest, NextArgumentReturnsWhereCollectingStopped) {
  const ArgumentAndPosition first = NextArgument("  ab\"c d\"e f", 0);
  EXPECT_EQ(first.argument, "abc de");
  EXPECT_EQ(first.position, 10u);
  EXPECT_EQ(NextArgument("  ab\"c d\"e f", first.position).argument, "f");
}

TEST(ArgumentsTest, LongArgumentsAreHeldWhole) {
  const std::string path(1000, 'x');
  EXPECT_EQ(ArgumentAt("prog " + path, 1), path);
}

}  // namespace
}  // namespace vosperin
