/*
 * A single pass reads only the pattern and appends to a separate result, so inserted values are
 * never scanned.
 */
#include "ui/Messages.h"

namespace vosperin {

std::string FillPattern(std::string_view pattern,
                        std::initializer_list<std::string_view> values) {
  std::string result;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char directive = pattern[i + 1];
      if (directive == '%') {
        result += '%';
        ++i;
        continue;
      }
      if (directive == 's' || directive == 'd' || directive == 'p') {
        if (next != values.end()) result += *next++;
        ++i;
        continue;
      }
    }
    // A "%" at the end or before any other character is copied too: "%x" stays "%x".
    result += c;
  }
  return result;
}

}  // namespace vosperin
