// The character sets known here, one row each (CharacterSets.cc): the
// number a set goes by (its Windows code page, on every platform), its
// names, how its bytes are read, and the languages it serves. The names the
// user gives (VOSPERIN_ENCODING) and the names the layers hand their
// converters, the candidates a file's text is read in and the readings that
// weigh them, the legacy code page of a language, and the lead bytes of the
// Linux layer and of the fake all come from this one table: a new set, or a
// language for a set, is one row.
#ifndef VOSPERIN_ENCODING_CHARACTERSETS_H_
#define VOSPERIN_ENCODING_CHARACTERSETS_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePages.h"

namespace vosperin {

/// What one character of a reading is, as far as its cost goes.
enum class CharKind : std::uint8_t {
  kAsciiLower,
  kAsciiUpper,
  kAsciiOther,  // Digits, spaces, punctuation, controls.
  kLatinLower,  // Letters above ASCII, by script and case.
  kLatinUpper,
  kCyrillicLower,
  kCyrillicUpper,
  kGreekLower,
  kGreekUpper,
  kOtherLetter,  // Hebrew, Arabic, Thai: no case.
  kMark,         // A combining mark.
  kPunctuation,  // Quotes, dashes, spaces above ASCII, currency.
  kSymbol,       // © ± ¼ ¶ and the like.
  kWide,         // Full-width forms, CJK punctuation, jamo, bopomofo.
  kKana,
  kHalfWidthKana,
  kHan,   // Ideographs of the common level, Hangul syllables.
  kRare,  // Second-level ideographs, extensions, foreign letters in CJK.
  kUserDefined,
  kC1,
  kInvalid,   // No character, or one the code page leaves unassigned.
  kCutShort,  // The text ends inside a character.
};

/// What a letter of a single-byte set's class table says a byte is: x no
/// character (or a C1 control), L l Latin capital and small (µ and the
/// ordinals ª º among the small), C c Cyrillic, G g Greek, o a letter of a
/// script without case (Hebrew, Arabic, Thai), m a combining mark, p
/// punctuation, spaces, currency and the invisible format characters (soft
/// hyphen, joiners, direction marks), s another sign (©, ±, ¼, a spacing
/// accent, a digit of another script).
constexpr CharKind KindOfClass(char c) {
  switch (c) {
    case 'L':
      return CharKind::kLatinUpper;
    case 'l':
      return CharKind::kLatinLower;
    case 'C':
      return CharKind::kCyrillicUpper;
    case 'c':
      return CharKind::kCyrillicLower;
    case 'G':
      return CharKind::kGreekUpper;
    case 'g':
      return CharKind::kGreekLower;
    case 'o':
      return CharKind::kOtherLetter;
    case 'm':
      return CharKind::kMark;
    case 'p':
      return CharKind::kPunctuation;
    case 's':
      return CharKind::kSymbol;
    default:
      return CharKind::kInvalid;
  }
}

/// A run of byte values, both ends included.
struct ByteRange {
  unsigned char first;
  unsigned char last;
};

/// Byte values, given as runs.
class ByteSet {
 public:
  constexpr ByteSet() = default;
  constexpr ByteSet(std::initializer_list<ByteRange> runs) {
    for (const ByteRange& run : runs)
      for (unsigned byte = run.first; byte <= run.last; ++byte)
        bits_[byte / 64] |= std::uint64_t{1} << (byte % 64);
  }
  constexpr bool Has(unsigned char byte) const {
    return (bits_[byte / 64] >> (byte % 64) & 1) != 0;
  }

 private:
  std::uint64_t bits_[4] = {};
};

/// A byte that makes one character of a fixed length with the bytes after
/// it, whatever they are: EUC's single shifts (8E before a half-width
/// kana, 8F before a pair of the supplementary set).
struct ShiftByte {
  unsigned char byte = 0;   ///< 0 for none.
  std::uint8_t length = 0;  ///< The character's, the shift byte counted.
  ByteSet following;        ///< What each byte after the shift may be.
  CharKind kind = CharKind::kInvalid;  ///< What the character is.
};

/// How a set of one- and two-byte characters is read: a byte below 0x80
/// is ASCII; above it, a byte of `single` is a character alone, a shift
/// byte starts its character, and a lead byte takes a trail byte after it.
/// Any other byte is no character.
struct CommonPairs;

struct MultiByteRule {
  ByteSet single;  ///< Bytes above ASCII that are a character alone,
  CharKind single_kind = CharKind::kInvalid;  ///< and what they are.
  ShiftByte shifts[2];
  ByteSet lead;   ///< The bytes that start a pair,
  ByteSet trail;  ///< and those that may end it.
  /// What a pair of a lead and a trail byte is: kInvalid where the set
  /// leaves it unassigned.
  CharKind (*pair)(unsigned char lead, unsigned char trail) = nullptr;
  /// Which of its ideographs and syllables of the common level (kHan) are
  /// common in text: the others read as rare.
  const CommonPairs* common = nullptr;
};

/// How a set's bytes are read.
enum class ByteReading : std::uint8_t {
  kUtf8,        ///< Each character found by its own bytes.
  kUnits,       ///< UTF-16 or UTF-32, turned into UTF-8 beneath the reader.
  kSingleByte,  ///< A byte a character, of the class its table gives.
  kMultiByte,   ///< By the set's MultiByteRule.
  kByName,      ///< Known only by name: the layer's converter says what is
                ///< valid, and no text is weighed in it.
};

/// One character set.
struct CharacterSet {
  /// Its Windows code page number, or one no Windows code page has.
  CodePageId id;
  /// The name it goes by, which reads back as it and which the Linux layer
  /// hands iconv; empty for "CP" and its number.
  std::string_view name;
  /// The other names it is read as, in any case, between spaces.
  std::string_view other_names;
  ByteReading reading;
  /// kSingleByte: the class (KindOfClass) of each byte 0x80-0xFF.
  const char* classes = nullptr;
  /// kMultiByte: how its bytes make characters.
  const MultiByteRule* multi_byte = nullptr;
  /// The languages whose legacy Windows code page it is, between spaces:
  /// a language ("de"), a language where a territory says ("zh_TW") or a
  /// modifier says ("sr@latin"), which counts before the language alone.
  std::string_view languages = {};
  /// For a set of Unix or of the Internet: the Windows code page beside
  /// which it serves, whose languages' texts were written in it too and
  /// are tried in it.
  CodePageId beside = kUndecided;
  /// Whether every text is tried in it, whatever the user's language.
  bool tried_for_every_text = false;
};

/// Every row, in the order the candidates a text is tried in beyond the
/// user's own code page and their language's win a tie; a name two rows
/// share reads as the first.
const std::vector<CharacterSet>& CharacterSets();

/// The row of `code_page`, or null for a set with no row.
const CharacterSet* FindCharacterSet(CodePageId code_page);

/// Whether `byte` starts a character of more than one byte in `code_page`
/// (as Windows' IsDBCSLeadByteEx says): never in UTF-8 nor in a
/// single-byte set.
bool IsLeadByteIn(CodePageId code_page, unsigned char byte);

/// The legacy Windows code page of the language of a locale name such as
/// "de_DE.UTF-8" or "zh_TW": the row whose languages name it; kUndecided
/// for "C", "POSIX" and a language no row names.
CodePageId LanguageCodePage(std::string_view locale);

/// The code page that `name` stands for, in any case: a row's name or one
/// of its other names, "ISO-8859-n" (n from 1 to 15), a number, or
/// "CPnnn", "WINDOWS-nnn", "IBMnnn", "MSnnn"; kUndecided for any other.
CodePageId CodePageNamed(std::string_view name);

/// The name `code_page` goes by: its row's name, "ISO-8859-n", or "CP" and
/// its number.
std::string NameOfCodePage(CodePageId code_page);

}  // namespace vosperin

#endif  // VOSPERIN_ENCODING_CHARACTERSETS_H_
