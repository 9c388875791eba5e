#include "cmdline/Timeout.h"

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

struct TimeoutCase {
  const char* value;
  bool valid;
  std::uint32_t seconds;
};

const TimeoutCase kTimeoutCases[] = {
    {"", true, 0},     // Not set: no timeout.
    {"0", true, 0},    // No timeout, as timeout(1) takes 0.
    {"2", true, 2},    //
    {"007", true, 7},  // Leading zeros are decimal, not octal.
    {"000000000030", true, 30},
    {"2147483", true, 2147483},  // The longest the timers take.
    {"2147484", false, 0},       // One second more.
    {"99999999", false, 0},
    {"4294967298", false, 0},  // Would wrap round to 2 in 32 bits.
    {"2.5", false, 0},         // Whole seconds only.
    {"2s", false, 0},
    {"1m", false, 0},
    {" 2", false, 0},
    {"2 ", false, 0},
    {"+2", false, 0},
    {"-1", false, 0},
    {"0x10", false, 0},
    {"abc", false, 0},
    {"\xEF\xBC\x92", false, 0},  // "２", a full-width digit.
};

TEST(TimeoutTest, TakesWholeDecimalSecondsInRange) {
  for (const TimeoutCase& c : kTimeoutCases) {
    SCOPED_TRACE(std::string("VOSPERIN_TIMEOUT=\"") + c.value + "\"");
    const BoxTimeout timeout = ParseTimeout(c.value);
    EXPECT_EQ(timeout.valid, c.valid);
    EXPECT_EQ(timeout.seconds, c.seconds);
  }
}

TEST(TimeoutTest, TheComplaintEchoesTheValueCutOnAWholeCharacter) {
  FakePlatform platform;  // Code page 932: 0x82 0xA0 is one character.
  EXPECT_EQ(TimeoutComplaint("2.5", platform),
            "vosperin: VOSPERIN_TIMEOUT=\"2.5\" is not a whole number of "
            "seconds from 0 to 2147483; the box has no timeout");
  const struct {
    std::string value;
    std::string echoed;
  } cases[] = {
      // Controls go as they are: the warning's writer spells them.
      {"\x1b]0;x\a", "\x1b]0;x\a"},
      {std::string(100, '9'), std::string(40, '9') + "..."},
      {std::string(39, '9') + "\x82\xA0", std::string(39, '9') + "..."},
      {std::string(38, '9') + "\x82\xA0", std::string(38, '9') + "\x82\xA0"},
  };
  for (const auto& c : cases)
    EXPECT_NE(TimeoutComplaint(c.value, platform)
                  .find("=\"" + c.echoed + "\" is not"),
              std::string::npos)
        << c.value;
}

}  // namespace
}  // namespace vosperin
