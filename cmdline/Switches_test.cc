#include "cmdline/Switches.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vosperin {
namespace {

// What every row must be for the options and the usage to read it: a row
// that breaks one of these is a switch that never matches, one that writes
// nowhere, or a usage that offers it in the wrong brackets.
TEST(SwitchesTest, EveryRowCanBeMatchedAppliedAndListed) {
  std::set<std::string> heads;
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const Switch& row = kSwitches[i];
    SCOPED_TRACE(std::string(row.head));
    EXPECT_EQ(row.head.size(), 3u) << "only three bytes are compared";
    for (const char c : row.head)
      EXPECT_FALSE(c >= 'a' && c <= 'z') << "the head is written upper case";
    EXPECT_TRUE(heads.insert(std::string(row.head)).second)
        << "a second row of one head never applies";

    const bool text =
        row.value == SwitchValue::kText || row.value == SwitchValue::kFixedText;
    const bool given_text = row.value == SwitchValue::kGivenText;
    EXPECT_EQ(row.text_setting != nullptr, text);
    EXPECT_EQ(row.given_text_setting != nullptr, given_text);
    EXPECT_EQ(row.number_setting != nullptr, !text && !given_text);
    const bool takes_value = row.value == SwitchValue::kText ||
                             row.value == SwitchValue::kNumber ||
                             row.value == SwitchValue::kGivenText;
    EXPECT_EQ(!row.value_name.empty(), takes_value)
        << "the usage names a value exactly where one is read";
    EXPECT_FALSE(row.help.empty());

    // Rows of one kind stand together, or the usage's brackets would part
    // them.
    for (std::size_t k = i + 2; k < kSwitchCount; ++k) {
      if (row.SameKindAs(kSwitches[k])) {
        EXPECT_TRUE(kSwitches[k - 1].SameKindAs(row))
            << "rows of one kind apart: " << kSwitches[k].head;
      }
    }
  }
}

}  // namespace
}  // namespace vosperin
