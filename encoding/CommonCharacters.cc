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

const CommonPairs kCommonInShiftJis = {kCommonShiftJisPairs};
const CommonPairs kCommonInUhc = {kCommonUhcPairs};
const CommonPairs kCommonInEucJp = {kCommonEucJpPairs};
const CommonPairs kCommonInGbk = {kCommonGbkPairs};
const CommonPairs kCommonInBig5 = {kCommonBig5Pairs};

bool CommonPairs::Has(unsigned char lead, unsigned char trail) const {
  if (lead < kFirstLead || lead == 0xFF || trail < kFirstTrail || trail == 0xFF)
    return false;
  const unsigned at = (lead - kFirstLead) * kTrails + (trail - kFirstTrail);
  return (bits[at / 8] >> (at % 8) & 1) != 0;
}

bool IsCommonIdeographOrSyllable(char32_t c) {
  return InBitmap(kCommonIdeographs, kCommonIdeographsFirst,
                  kCommonIdeographsEnd, c) ||
         InBitmap(kCommonSyllables, kCommonSyllablesFirst, kCommonSyllablesEnd,
                  c);
}

}  // namespace vosperin
