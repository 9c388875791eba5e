#include "ui/Messages.h"

#include <gtest/gtest.h>

namespace vosperin {
namespace {

TEST(FillPatternTest, FillsDirectivesInOrderAndNeverReadsValues) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* result;
  } cases[] = {
      {"%s and %s", {"a", "b"}, "a and b"},
      {"'%s' x", {"%s%d%p"}, "'%s%d%p' x"},  // A value is taken as it is.
      {"(%d)", {"32"}, "(32)"},
      {"at %p.", {"0000ABCD"}, "at 0000ABCD."},
      {"100%%", {}, "100%"},
      {"%s|%s", {"only"}, "only|"},  // Missing values are empty.
      {"end %", {}, "end %"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillPattern(c.pattern, c.values), c.result) << c.pattern;
}

TEST(MessagesTest, NotFoundEndsInOneCrAndTheOthersInAFullStop) {
  EXPECT_EQ(SNotFound.back(), '\r');
  EXPECT_EQ(SNotFound.substr(0, 10), "Vosperin\x81\x46");
  EXPECT_EQ(SBadOption.substr(SBadOption.size() - 2), "\x81\x42");
  EXPECT_EQ(SBoxNoMemory.substr(SBoxNoMemory.size() - 2), "\x81\x42");
}

}  // namespace
}  // namespace vosperin
