#include "platform/linux/terminal/ButtonLetters.h"

#include <gtest/gtest.h>

#include <string>

namespace vosperin {
namespace {

struct LetterCase {
  std::uint32_t style;
  std::string letters;  // One per button; "-" where no letter presses it.
};

const LetterCase kLetterCases[] = {
    {0x0, "O"},       // OK has no accelerator: its first letter.
    {0x1, "OC"},      // OK, Cancel.
    {0x2, "ARI"},     // Abort, Retry, Ignore.
    {0x3, "YNC"},     // Yes, No, Cancel.
    {0x4, "YN"},      // Yes, No.
    {0x5, "RC"},      // Retry, Cancel.
    {0x6, "-TC"},     // C is Continue's accelerator, so Cancel has no letter.
    {0x4004, "YNH"},  // Help added last.
    {0x4006, "-TCH"},
};

TEST(ButtonLettersTest, EachButtonHasItsLetter) {
  for (const LetterCase& c : kLetterCases) {
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
    std::string letters;
    for (char letter : ButtonLetters(
             LayoutForStyle(c.style, ButtonLanguage::kEnglish).buttons))
      letters += letter == 0 ? '-' : letter;
    EXPECT_EQ(letters, c.letters);
  }
}

}  // namespace
}  // namespace vosperin
