#include "platform/linux/qt/AccessibleText.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace vosperin {
namespace {

struct SpokenCase {
  std::string text;    // UTF-8, as the box shows it.
  std::string spoken;  // UTF-8, as a reader is handed it.
};

TEST(AccessibleTextTest, EndsEveryLineInLf) {
  const SpokenCase cases[] = {
      {"", ""},
      {"a\r\nb", "a\nb"},
      {"a\rb", "a\nb"},
      {"a\nb", "a\nb"},
      // CR, then CR LF: two lines end.
      {"a\r\r\nb\r\n", "a\n\nb\n"},
      // 日本語 and the line end after it.
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n"},
  };
  for (const SpokenCase& c : cases) {
    EXPECT_EQ(SpokenText(c.text).toStdString(), c.spoken)
        << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace vosperin
