// The ideographs and Hangul syllables that Chinese, Japanese and Korean
// text is mostly made of, as made from translated text by
// encoding/letters/make-common-characters.py: what tells a UTF-16 text in
// these scripts from bytes that merely pair up into such characters, and a
// double-byte text from single bytes that pair up into its characters.
#ifndef VOSPERIN_ENCODING_COMMONCHARACTERS_H_
#define VOSPERIN_ENCODING_COMMONCHARACTERS_H_

namespace vosperin {

/// Whether `c` is an ideograph or a Hangul syllable of the common ones.
bool IsCommonIdeographOrSyllable(char32_t c);

/// Which pairs of a double-byte set's bytes are common ideographs or
/// syllables: a bit for each lead byte 81-FE and trail byte 40-FE.
struct CommonPairs {
  const unsigned char* bits;
  bool Has(unsigned char lead, unsigned char trail) const;
};
extern const CommonPairs kCommonInShiftJis;
extern const CommonPairs kCommonInUhc;
extern const CommonPairs kCommonInEucJp;
extern const CommonPairs kCommonInGbk;
extern const CommonPairs kCommonInBig5;

/// Whether `c` is an ideograph (U+4E00 to U+9FFF) or a Hangul syllable.
constexpr bool IsIdeographOrSyllable(char32_t c) {
  return (c >= 0x4E00 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7A4);
}

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_COMMONCHARACTERS_H_
