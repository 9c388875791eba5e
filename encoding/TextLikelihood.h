// How plausible a text is when read in one code page. A byte string is
// "valid" in many sets at once (a Western text is valid Shift_JIS, a kana
// text valid in both Japanese sets), so validity says little; what the
// reading gives says more. Each reading pays for what a real text rarely
// holds: bytes that are no character, unassigned and user-defined
// characters, C1 controls, rare ideographs and Hangul (beyond the first
// level, or seldom in text: CommonCharacters), half-width katakana beside
// kana and kanji, letters of two scripts in one word, a capital after a
// small letter, a letter beside a sign. A single-byte reading pays too
// for each run of bytes that is a character of UTF-8 (read as a letter
// and odd signs after it, "Ã©"), and for pairs of letters that the
// languages of its set rarely write side by side (LetterPairs), which is
// what tells the sets of one script apart. The cheapest reading is the
// likeliest text.
//
// Damage stays where it is. UTF-8 finds each character by its own bytes:
// a stray byte or a cut character after a valid one costs it less than a
// run of bytes that are no UTF-8 at all, so that a UTF-8 text with a few
// of them is still UTF-8; a byte that is no UTF-8 alone inside an ASCII
// word, at its end or at its start is a letter of another set, and costs
// in full, as does one alone as a word in text that is otherwise ASCII. A
// double-byte character alone among ASCII whose second byte is an ASCII
// letter, in a set the decision only tries, is as likely a stray byte
// before the letter, and costs as much as a byte that is no character.
//
// The code pages are known here by their bytes alone, as their rows in
// CharacterSets give them, the same on every platform, so that Linux and
// Windows decide alike.
#ifndef VOSPERIN_ENCODING_TEXTLIKELIHOOD_H_
#define VOSPERIN_ENCODING_TEXTLIKELIHOOD_H_

#include <cstddef>
#include <cstdint>

#include "encoding/CharacterSets.h"
#include "encoding/LetterPairs.h"
#include "encoding/TextEncoding.h"

namespace vosperin {

/// One candidate's reading of a text, fed a piece at a time.
class TextReading {
 public:
  /// `tried` is a code page the decision only tries, neither the user's
  /// own nor their language's: there a double-byte character that stands
  /// alone among ASCII and takes an ASCII letter for its second byte is
  /// weak evidence, as likely a stray byte before the letter.
  /// `prior` is what the reading starts at: how much less likely the
  /// user's settings make its set.
  explicit TextReading(CodePageId code_page, bool tried = false,
                       std::uint64_t prior = 0);

  /// Whether `code_page` is one known here by its bytes; a reading in any
  /// other is only told whether each piece is valid (AddUnknownPiece).
  static bool Knows(CodePageId code_page);
  CodePageId CodePage() const { return code_page_; }

  /// Reads bytes [from, end). A piece never ends inside a character but
  /// at the end of the text, where the character is cut short.
  void Read(const unsigned char* bytes, std::size_t from, std::size_t end);
  /// Passes over a piece of ASCII, which costs nothing in any reading but
  /// where it meets the letter before it; `first` and `last` its ends.
  void PassAscii(unsigned char first, unsigned char last);

  /// Adds what a piece the reading could not look into costs: nothing when
  /// valid, as much as a wrong byte per byte when not.
  void AddUnknownPiece(std::size_t size, bool valid);

  /// The reading's cost so far, its prior included: lower is likelier.
  std::uint64_t Cost() const;
  /// What the reading started at.
  std::uint64_t Prior() const { return prior_; }
  /// The cost of what the characters are and where they stand, the prior
  /// and the pairs of letters (LetterPairs) left out: how far the text is
  /// from any text at all.
  std::uint64_t TextCost() const;
  /// The cost as it was before a byte that is no UTF-8 inside an ASCII
  /// word cost in full: what the sets a Japanese user's settings speak for
  /// are weighed by among themselves.
  std::uint64_t CostAsBefore() const {
    return Cost() - in_word_ - (beyond_ascii_ ? 0 : alone_);
  }
  /// How rare its pairs of letters are in its languages, the likely ones
  /// counted too: what tells two readings that cost the same apart. 0 in
  /// a set with no table of letter pairs.
  std::uint64_t PairRarity() const { return pair_rarity_; }
  /// Whether the set has a table of letter pairs (LetterPairs).
  bool HasLetterPairs() const { return pairs_ != nullptr; }
  /// Whether every byte so far made a character of the set.
  bool IsValid() const { return valid_; }
  /// Whether the reading gave letters above ASCII beside letters (in a
  /// set with a table of letter pairs, as its languages often have them
  /// side by side), more of them than signs, bytes that are no character
  /// and the like.
  bool ReadsLetters() const {
    return (pairs_ != nullptr ? likely_pairs_ : letters_) > odd_;
  }

 private:
  // The next character at `p` (with `left` bytes), its length in `*length`.
  CharKind Next(const unsigned char* p, std::size_t left,
                std::size_t* length) const;
  // `may_be_stray`: a UTF-8 byte that is no character here may be a stray
  // one, which costs less.
  void Add(CharKind kind, bool may_be_stray = true);
  // What a single-byte reading pays for the bytes at `p` (`left` of them)
  // where they make a character of UTF-8.
  unsigned Utf8LikeCost(const unsigned char* p, std::size_t left) const;
  // What `byte` costs beside the letter before it, where the set has a
  // table of its letters' pairs (LetterPairs).
  void AddLetterPair(unsigned char byte);
  // What the character before ASCII costs beyond itself, now that ASCII
  // follows it.
  void AddBeforeAscii();

  std::uint64_t prior_;
  CodePageId code_page_;
  const CharacterSet* set_;   // The code page's row, or null.
  ByteReading reading_;       // Its reading; kByName without a row.
  const LetterPairs* pairs_;  // The set's letter pairs, or null.
  std::size_t previous_class_ = 0;
  bool tried_;
  CharKind previous_ = CharKind::kAsciiOther;
  // The last character is a double-byte one after ASCII whose second byte
  // is an ASCII letter: alone among ASCII if ASCII follows.
  bool took_letter_ = false;
  std::uint64_t cost_ = 0;          // The prior and TextCost.
  std::uint64_t pair_cost_ = 0;     // What its pairs of letters cost,
  std::uint64_t likely_pairs_ = 0;  // and how many were likely ones.
  std::uint64_t pair_rarity_ = 0;   // How rare they were, all counted.
  bool valid_ = true;
  std::uint64_t in_word_ = 0;  // What bytes of no UTF-8 in words added.
  // What bytes of no UTF-8 alone as words add while the text holds no
  // sequence of UTF-8 beyond ASCII, valid or not,
  std::uint64_t alone_ = 0;
  bool beyond_ascii_ = false;  // which it then does.
  // The letter before stands after a space, as likely there; and the byte
  // before, a space at the start.
  bool likely_alone_ = false;
  unsigned char previous_byte_ = ' ';
  std::uint64_t letters_ = 0;  // Letters above ASCII beside their script,
  std::uint64_t odd_ = 0;      // and signs, controls, bytes of no character.
};

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_TEXTLIKELIHOOD_H_
