#include "encoding/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vosperin {
namespace {

struct StartCase {
  std::string bytes;
  std::size_t at;
  std::size_t low;
  std::size_t high;
  std::size_t back;  // Utf8CharacterStart(bytes, at, low)
  std::size_t on;    // Utf8NextCharacterStart(bytes, at, high)
};

// "é" is C3 A9 and "😀" F0 9F 98 80.
TEST(Utf8Test, FindsTheStartOfACharacter) {
  const StartCase cases[] = {
      // On a character's start, or at the end, nothing moves.
      {"a\xC3\xA9", 1, 0, 3, 1, 1},
      {"a\xC3\xA9", 3, 0, 3, 3, 3},
      // Inside a character: back to its start, on to the next.
      {"a\xC3\xA9z", 2, 0, 4, 1, 3},
      {"\xF0\x9F\x98\x80z", 3, 0, 5, 0, 4},
      {"\xF0\x9F\x98\x80z", 1, 0, 5, 0, 4},
      // Never past the bounds, nor past the end.
      {"\xF0\x9F\x98\x80z", 2, 1, 3, 1, 3},
      {"a\xC3\xA9", 2, 0, 9, 1, 3},
      // Stray continuation bytes: three at most.
      {std::string(6, '\x80'), 4, 0, 6, 1, 6},
      {std::string(6, '\x80'), 1, 0, 6, 0, 4},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(c.bytes) << " at " << c.at);
    EXPECT_EQ(Utf8CharacterStart(c.bytes, c.at, c.low), c.back);
    EXPECT_EQ(Utf8NextCharacterStart(c.bytes, c.at, c.high), c.on);
  }
}

}  // namespace
}  // namespace vosperin
