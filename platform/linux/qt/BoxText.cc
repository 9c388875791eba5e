#include "platform/linux/qt/BoxText.h"

namespace vosperin {

std::string WithAcceleratorMarks(const std::string& text,
                                 std::vector<std::size_t>* underlined) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 == text.size()) break;  // A last single "&" marks nothing.
      ++i;
      if (text[i] != '&') underlined->push_back(shown.size());
    }
    shown += text[i];
  }
  return shown;
}

}  // namespace vosperin
