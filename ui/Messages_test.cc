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

}  // namespace
}  // namespace vosperin
