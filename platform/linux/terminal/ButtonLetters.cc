/*
 * Fills one letter per button in two passes: accelerators first, then caption initials for slots
 * still 0.
 */
#include "platform/linux/terminal/ButtonLetters.h"

#include <algorithm>
#include <cctype>

namespace vosperin {
namespace {

char Upper(char c) {
  // std::toupper is undefined for negative values other than EOF, hence the cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

std::vector<char> ButtonLetters(const std::vector<BoxButton>& english_buttons) {
  std::vector<char> letters;
  for (const BoxButton& button : english_buttons)
    letters.push_back(Upper(AcceleratorOf(button.caption)));
  // Needs every accelerator in place, later buttons' included: with {0, 'T', 'C'}, Cancel finds C
  // taken and stays 0.
  for (std::size_t i = 0; i < english_buttons.size(); ++i) {
    const std::string& caption = english_buttons[i].caption;
    if (letters[i] != 0 || caption.empty()) continue;
    const char first = Upper(caption[0]);
    if (!std::isalpha(static_cast<unsigned char>(first))) continue;
    // Initials given earlier in this loop count as taken too, so the first of two equal initials
    // wins.
    if (std::find(letters.begin(), letters.end(), first) == letters.end())
      letters[i] = first;
  }
  return letters;
}

}  // namespace vosperin
