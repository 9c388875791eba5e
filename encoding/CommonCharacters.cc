#include "encoding/CommonCharacters.h"

namespace vosperin {
namespace {

#include "encoding/CommonCharacters.inc"

bool InBitmap(const unsigned char* bits, char32_t first, char32_t end,
              char32_t c) {
  if (c < first || c >= end) return false;
  c -= first;
  return (bits[c / 8] >> (c % 8) & 1) != 0;
}

}  // namespace

bool IsCommonIdeographOrSyllable(char32_t c) {
  return InBitmap(kCommonIdeographs, kCommonIdeographsFirst,
                  kCommonIdeographsEnd, c) ||
         InBitmap(kCommonSyllables, kCommonSyllablesFirst, kCommonSyllablesEnd,
                  c);
}

}  // namespace vosperin
