/*
 * Copies the text in one pass, dropping marks and noting where each marked character lands.
 */
#include "platform/linux/qt/BoxText.h"

#include "platform/linux/box/BoxModel.h"

namespace vosperin {

std::string WithAcceleratorMarks(const std::string& text,
                                 std::vector<std::size_t>* underlined) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const bool has_next = i + 1 < text.size();
      const Ampersand mark = ReadAmpersand(
          has_next, has_next ? static_cast<unsigned char>(text[i + 1]) : 0);
      // Steps onto the partner, which is copied unread: in "a&&&b" the third "&" marks "b".
      if (mark != Ampersand::kShown) ++i;
      // Taken before the append, so the size is that character's offset.
      if (mark == Ampersand::kMarksNext) underlined->push_back(shown.size());
    }
    shown += text[i];
  }
  return shown;
}

}  // namespace vosperin
