// How often two letters stand side by side in text of the languages a
// single-byte set is written in, as made from translated text by
// encoding/letters/make-letter-pairs.py: what tells the sets of one script
// apart (KOI8-R from 1251, ISO-8859-2 from 1250), where each reads every
// byte as a letter.
#ifndef VOSPERIN_ENCODING_LETTERPAIRS_H_
#define VOSPERIN_ENCODING_LETTERPAIRS_H_

#include <cstddef>

#include "platform/CodePages.h"

namespace vosperin {

/// One set's table. A byte is of a class: 0 no letter, 1 to 26 the ASCII
/// letters in either case, and from 27 on the set's letters above ASCII,
/// a capital in the class of its small letter.
struct LetterPairs {
  CodePageId code_page;
  std::size_t classes;
  /// How rare, in half bits, the rarest of the pairs that make up most of
  /// the set's text is: those cost nothing, a rarer one what it is rarer.
  unsigned char likely;
  const unsigned char* fold;  ///< The class of each byte 0x80-0xFF.
  /// For each pair of classes (before * classes + after) in which one is
  /// a letter above ASCII: in half bits, how rare it is in the set's text.
  const unsigned char* rarity;

  unsigned Rarity(std::size_t before, std::size_t after) const {
    return rarity[before * classes + after];
  }
  /// What the pair costs, in half bits: how much rarer than `likely`.
  unsigned Cost(std::size_t before, std::size_t after) const {
    const unsigned r = Rarity(before, after);
    return r > likely ? r - likely : 0;
  }

  std::size_t ClassOf(unsigned char byte) const {
    if (byte >= 0x80) return fold[byte - 0x80];
    const unsigned char small = byte | 0x20;
    return small >= 'a' && small <= 'z' ? small - 'a' + 1 : 0;
  }
};

/// The first class of the letters above ASCII.
inline constexpr std::size_t kFirstHighLetter = 27;

/// The table of `code_page`, or null.
const LetterPairs* LetterPairsOf(CodePageId code_page);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_LETTERPAIRS_H_
