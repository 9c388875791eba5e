/*
 * Looks up a code page's letter-pair table by scanning the included rows.
 */
#include "encoding/LetterPairs.h"

namespace vosperin {
namespace {

#include "encoding/LetterPairs.inc"

}  // namespace

const LetterPairs* LetterPairsOf(CodePageId code_page) {
  // By reference: the address of a loop copy would dangle after the return.
  for (const LetterPairs& pairs : kLetterPairs)
    if (pairs.code_page == code_page) return &pairs;
  return nullptr;
}

}  // namespace vosperin
