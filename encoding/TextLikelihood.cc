#include "encoding/TextLikelihood.h"

#include "encoding/CommonCharacters.h"
#include "encoding/LetterPairs.h"
#include "encoding/Utf8.h"

namespace vosperin {
namespace {

CharKind AsciiKind(unsigned char c) {
  if (c >= 'a' && c <= 'z') return CharKind::kAsciiLower;
  if (c >= 'A' && c <= 'Z') return CharKind::kAsciiUpper;
  // These kinds separate words: IsAlphabetic rejects them, so letters on either side of a space or
  // digit are not compared in case or script.
  return CharKind::kAsciiOther;
}

// A letter of the Latin small/capital pairs that alternate by code point.
CharKind AlternatingCase(char32_t c, CharKind upper, CharKind lower) {
  // An even code point is the capital: U+010C is taken as a capital, U+010D as its small letter.
  return c % 2 == 0 ? upper : lower;
}

// What a Unicode character is, for a UTF-8 reading.
CharKind KindOfCodePoint(char32_t c) {
  // The tests climb through the code points and many give only an upper bound, relying on the
  // earlier ones to have taken what lies below. Moving one changes what the later ones match.
  if (c < 0x80) return AsciiKind(static_cast<unsigned char>(c));
  if (c < 0xA0) return CharKind::kC1;
  // A0-BF count as punctuation as a whole, even signs such as © that the single-byte tables class
  // as s. After an accented letter such a sign therefore costs 1 here and 4 there.
  if (c < 0xC0) return CharKind::kPunctuation;
  if (c == 0xD7 || c == 0xF7) return CharKind::kSymbol;
  if (c < 0xDF) return CharKind::kLatinUpper;
  if (c < 0x100) return CharKind::kLatinLower;
  if (c < 0x180)
    return AlternatingCase(c, CharKind::kLatinUpper, CharKind::kLatinLower);
  if (c < 0x250) return CharKind::kLatinLower;
  if (c < 0x300) return CharKind::kSymbol;
  if (c < 0x370) return CharKind::kMark;
  if (c < 0x400) {
    if (c == 0x386 || (c >= 0x388 && c <= 0x3AB)) return CharKind::kGreekUpper;
    if (c >= 0x3AC) return CharKind::kGreekLower;
    return CharKind::kPunctuation;
  }
  if (c < 0x430) return CharKind::kCyrillicUpper;
  if (c < 0x460) return CharKind::kCyrillicLower;
  if (c < 0x530)
    return AlternatingCase(c, CharKind::kCyrillicUpper,
                           CharKind::kCyrillicLower);
  // The marks of Hebrew, Arabic and Thai lie inside the letter range tested further down, so they
  // must be picked out first or they would pass as letters.
  if (c >= 0x591 && c <= 0x5C7) return CharKind::kMark;
  if ((c >= 0x64B && c <= 0x65F) || c == 0x670) return CharKind::kMark;
  if (c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E))
    return CharKind::kMark;
  if (c >= 0x530 && c < 0xE80) return CharKind::kOtherLetter;
  if (c >= 0x1E00 && c < 0x1F00)
    return AlternatingCase(c, CharKind::kLatinUpper, CharKind::kLatinLower);
  if (c >= 0x3000 && c < 0x3040) return CharKind::kWide;
  if (c >= 0x3040 && c < 0x3100) return CharKind::kKana;
  if (c >= 0x3100 && c < 0x3200) return CharKind::kWide;
  if (c >= 0x3400 && c < 0x4DC0) return CharKind::kRare;
  // Unicode order does not separate common from rare ideographs, so this whole block is free in a
  // UTF-8 reading, while the Shift_JIS, EUC-JP and GBK decoders charge for their second level.
  if (c >= 0x4E00 && c < 0xA000) return CharKind::kHan;
  if (c >= 0xAC00 && c < 0xD7A4) return CharKind::kHan;
  if (c >= 0xE000 && c < 0xF900) return CharKind::kUserDefined;
  if (c >= 0xF900 && c < 0xFB00) return CharKind::kRare;
  if (c >= 0xFF61 && c < 0xFFA0) return CharKind::kHalfWidthKana;
  if (c >= 0xFE30 && c < 0xFFF0) return CharKind::kWide;
  if (c == 0xFFFE || c == 0xFFFF) return CharKind::kInvalid;
  if (c >= 0x20000 && c < 0x40000) return CharKind::kRare;
  if (c >= 0xF0000) return CharKind::kUserDefined;
  // What no range claimed, such as the dashes and quotes from U+2010 on, costs nothing by itself.
  return CharKind::kPunctuation;
}

CharKind NextUtf8(const unsigned char* p, std::size_t left,
                  std::size_t* length) {
  *length = Utf8SequenceLength(p, left);
  if (*length != 0) return KindOfCodePoint(Utf8CodePoint(p, *length));
  // What is wrong is one lead byte and the continuation bytes after it.
  const std::size_t wanted = Utf8LeadLength(p[0]);
  // Starting at 1 makes sure that Read moves on even after a stray byte. The loop stops before the
  // first byte that is no continuation, so in E3 81 41 two bytes are passed over as one wrong
  // character and 41 is read as ASCII.
  std::size_t n = 1;
  while (n < wanted && n < left && IsUtf8Continuation(p[n])) ++n;
  *length = n;
  // Cut short means that the bytes ran out while all of them still fitted: E3 81 at the very end
  // costs 10, but E3 81 followed by a space costs 30.
  return n == left && n < wanted ? CharKind::kCutShort : CharKind::kInvalid;
}

// The next character of a set read by `rule`.
CharKind NextMultiByte(const MultiByteRule& rule, const unsigned char* p,
                       std::size_t left, std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  if (rule.single.Has(c)) return rule.single_kind;
  for (const ShiftByte& shift : rule.shifts) {
    if (shift.length == 0 || c != shift.byte) continue;
    if (left < shift.length) return CharKind::kCutShort;
    for (std::size_t i = 1; i < shift.length; ++i)
      if (!shift.following.Has(p[i])) return CharKind::kInvalid;
    *length = shift.length;
    return shift.kind;
  }
  if (!rule.lead.Has(c)) return CharKind::kInvalid;
  if (left < 2) return CharKind::kCutShort;
  if (!rule.trail.Has(p[1])) return CharKind::kInvalid;
  *length = 2;
  const CharKind kind = rule.pair(c, p[1]);
  // An ideograph or syllable of the common level that text seldom holds:
  // bytes of another set that pair up into it give mostly these.
  if (kind == CharKind::kHan && rule.common != nullptr &&
      !rule.common->Has(c, p[1]))
    return CharKind::kRare;
  return kind;
}

bool IsAscii(CharKind k) { return k <= CharKind::kAsciiOther; }
bool IsAlphabetic(CharKind k) {
  return k <= CharKind::kOtherLetter && k != CharKind::kAsciiOther;
}
bool IsNonAsciiLetter(CharKind k) {
  return k >= CharKind::kLatinLower && k <= CharKind::kOtherLetter;
}
bool IsLower(CharKind k) {
  return k == CharKind::kAsciiLower || k == CharKind::kLatinLower ||
         k == CharKind::kCyrillicLower || k == CharKind::kGreekLower;
}
bool IsUpper(CharKind k) {
  return k == CharKind::kAsciiUpper || k == CharKind::kLatinUpper ||
         k == CharKind::kCyrillicUpper || k == CharKind::kGreekUpper;
}
bool IsCjk(CharKind k) {
  return k == CharKind::kKana || k == CharKind::kHan || k == CharKind::kRare;
}
bool IsAsciiLetter(CharKind k) {
  return k == CharKind::kAsciiLower || k == CharKind::kAsciiUpper;
}

// 0 Latin, 1 Cyrillic, 2 Greek, 3 the rest.
int ScriptOf(CharKind k) {
  switch (k) {
    case CharKind::kCyrillicLower:
    case CharKind::kCyrillicUpper:
      return 1;
    case CharKind::kGreekLower:
    case CharKind::kGreekUpper:
      return 2;
    case CharKind::kOtherLetter:
      return 3;
    // ASCII and accented Latin letters share 0, so é inside an English word is no change of
    // script. Kinds that are no letters get 0 as well, so the answer means something only after
    // IsAlphabetic.
    default:
      return 0;
  }
}

// Whether a byte ends a word before it and after it: a space, a tab or a
// line end.
bool IsWordSpace(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

// Whether a byte is a sign that may follow a word of one letter.
bool IsSentenceSign(unsigned char byte) {
  return byte == '.' || byte == ',' || byte == ';' || byte == ':' ||
         byte == '!' || byte == '?';
}

// What a byte that is no UTF-8 costs a UTF-8 reading after a valid
// character: UTF-8 finds each character by its own bytes, so a stray byte
// or a cut last character damages itself alone, and a few of them cost
// less than the mojibake a UTF-8 text with a few characters above ASCII
// reads as in another set. A run of them costs in full: no UTF-8 text.
constexpr unsigned kStrayUtf8Byte = 10;

// What a single-byte reading pays for each run of bytes that is a valid
// character of two to four bytes in UTF-8: read so, the run is a letter
// and one to three odd characters after it ("Ã©", "Ð¿"), which a text in
// the set rarely holds.
constexpr unsigned kUtf8InSingleBytes = 4;

// What one character costs alone.
unsigned KindCost(CharKind k) {
  // The figures matter only against each other: one wrong byte weighs as much as fifteen rare
  // characters. Being cut short is cheaper, since a text can end inside a character just once.
  // AddUnknownPiece uses the figure for kInvalid too.
  switch (k) {
    case CharKind::kInvalid:
      return 30;
    case CharKind::kUserDefined:
    case CharKind::kC1:
      return 20;
    case CharKind::kCutShort:
      return 10;
    case CharKind::kRare:
    case CharKind::kHalfWidthKana:
      return 2;
    default:
      return 0;
  }
}

// What a sign beside a letter costs.
constexpr unsigned kSignBesideLetter = 4;

// What a character costs after the one before it.
unsigned PairCost(CharKind before, CharKind k) {
  unsigned cost = 0;
  if (IsAlphabetic(before) && IsAlphabetic(k)) {
    if (ScriptOf(before) != ScriptOf(k)) return 5;
    if (IsLower(before) && IsUpper(k)) cost += 3;
    // Capitals beyond ASCII in a row: a word in capitals is rare, and a
    // set that swaps the cases (KOI8-R read as 1251) gives one per word.
    if (IsNonAsciiLetter(before) && IsUpper(before) && IsUpper(k) &&
        ScriptOf(k) != 0)
      cost += 1;
    // Two accented Latin letters in a row.
    if (IsNonAsciiLetter(before) && IsNonAsciiLetter(k) && ScriptOf(k) == 0)
      cost += 1;
    return cost;
  }
  if ((IsNonAsciiLetter(before) && k == CharKind::kSymbol) ||
      (before == CharKind::kSymbol && IsNonAsciiLetter(k)))
    return kSignBesideLetter;
  if (IsNonAsciiLetter(before) && k == CharKind::kPunctuation) return 1;
  if ((before == CharKind::kHalfWidthKana && IsCjk(k)) ||
      (IsCjk(before) && k == CharKind::kHalfWidthKana))
    return 10;
  if ((IsCjk(before) && IsAsciiLetter(k)) ||
      (IsAsciiLetter(before) && IsCjk(k)))
    return 1;
  if (k == CharKind::kMark && !IsAlphabetic(before) &&
      before != CharKind::kMark)
    return 5;
  return 0;
}

}  // namespace

TextReading::TextReading(CodePageId code_page, bool tried, std::uint64_t prior)
    : prior_(prior),
      code_page_(code_page),
      set_(FindCharacterSet(code_page)),
      reading_(set_ != nullptr ? set_->reading : ByteReading::kByName),
      pairs_(reading_ == ByteReading::kSingleByte ? LetterPairsOf(code_page)
                                                  : nullptr),
      tried_(tried),
      cost_(prior) {}

bool TextReading::Knows(CodePageId code_page) {
  const CharacterSet* set = FindCharacterSet(code_page);
  return set != nullptr && (set->reading == ByteReading::kUtf8 ||
                            set->reading == ByteReading::kSingleByte ||
                            set->reading == ByteReading::kMultiByte);
}

CharKind TextReading::Next(const unsigned char* p, std::size_t left,
                           std::size_t* length) const {
  *length = 1;
  switch (reading_) {
    case ByteReading::kUtf8:
      return NextUtf8(p, left, length);
    case ByteReading::kSingleByte:
      return KindOfClass(set_->classes[p[0] - 0x80]);
    case ByteReading::kMultiByte:
      return NextMultiByte(*set_->multi_byte, p, left, length);
    case ByteReading::kUnits:
    case ByteReading::kByName:
      break;
  }
  return CharKind::kInvalid;
}

std::uint64_t TextReading::Cost() const { return TextCost() + pair_cost_; }

std::uint64_t TextReading::TextCost() const {
  // At the end of the text nothing follows: alone, as before ASCII.
  return cost_ + (took_letter_ ? KindCost(CharKind::kInvalid) : 0) +
         (beyond_ascii_ ? 0 : alone_);
}

void TextReading::Add(CharKind kind, bool may_be_stray) {
  const bool stray = may_be_stray && reading_ == ByteReading::kUtf8 &&
                     kind == CharKind::kInvalid &&
                     previous_ != CharKind::kInvalid;
  cost_ +=
      (stray ? kStrayUtf8Byte : KindCost(kind)) + PairCost(previous_, kind);
  // In a single-byte set a sign beside an ASCII letter is as odd (± for
  // the ą of ISO-8859-2 read as 1250).
  if (reading_ == ByteReading::kSingleByte &&
      ((IsAsciiLetter(previous_) && kind == CharKind::kSymbol) ||
       (previous_ == CharKind::kSymbol && IsAsciiLetter(kind))))
    cost_ += kSignBesideLetter;
  // A UTF-8 byte that cannot be a stray one costs in full, more than it
  // used to.
  if (reading_ == ByteReading::kUtf8 && !may_be_stray &&
      kind == CharKind::kInvalid && previous_ != CharKind::kInvalid)
    in_word_ += KindCost(CharKind::kInvalid) - kStrayUtf8Byte;
  // A letter counts beside a letter of its script: one alone among ASCII
  // or another script is as likely a stray byte. A kana or an ideograph of
  // two bytes or more counts alone.
  if ((IsNonAsciiLetter(kind) && IsAlphabetic(previous_) &&
       ScriptOf(previous_) == ScriptOf(kind)) ||
      kind == CharKind::kKana || kind == CharKind::kHan)
    ++letters_;
  else if (kind >= CharKind::kSymbol && kind != CharKind::kWide &&
           kind != CharKind::kKana && kind != CharKind::kHan)
    ++odd_;
  if (kind == CharKind::kInvalid || kind == CharKind::kCutShort) valid_ = false;
  previous_ = kind;
  took_letter_ = false;
}

void TextReading::AddBeforeAscii() {
  // A double-byte character alone among ASCII that took a letter: as much
  // as a byte that is no character, which it as likely is.
  if (took_letter_) cost_ += KindCost(CharKind::kInvalid);
  took_letter_ = false;
}

void TextReading::Read(const unsigned char* bytes, std::size_t from,
                       std::size_t end) {
  for (std::size_t i = from; i < end;) {
    if (bytes[i] < 0x80) {
      // Inside a run of ASCII every reading sees the same; only its ends
      // meet other characters.
      const std::size_t run_end = AsciiRunEnd(bytes, i, end);
      AddBeforeAscii();
      Add(AsciiKind(bytes[i]));
      AddLetterPair(bytes[i]);
      previous_ = AsciiKind(bytes[run_end - 1]);
      if (pairs_ != nullptr)
        previous_class_ = pairs_->ClassOf(bytes[run_end - 1]);
      previous_byte_ = bytes[run_end - 1];
      i = run_end;
      continue;
    }
    const bool after_ascii = IsAscii(previous_);
    std::size_t length = 1;
    CharKind kind = Next(bytes + i, end - i, &length);
    // A byte that is no UTF-8 alone at the end of an ASCII word
    // ("necessit\xE0", "caf\xE9 "), inside one, or at its start
    // ("\xFCberspringen"), is a letter of another set, no stray byte: it
    // costs in full.
    const bool ascii_after = i + length == end || bytes[i + length] < 0x80;
    const bool letter_after =
        i + length < end && IsAsciiLetter(AsciiKind(bytes[i + length]));
    const bool in_word =
        reading_ == ByteReading::kUtf8 &&
        ((IsAsciiLetter(previous_) && ascii_after) ||
         (IsAscii(previous_) && !IsAsciiLetter(previous_) && letter_after));
    if (in_word && kind == CharKind::kCutShort) kind = CharKind::kInvalid;
    Add(kind, !in_word);
    if (reading_ == ByteReading::kUtf8) {
      beyond_ascii_ = beyond_ascii_ || length > 1;
      // A byte that is no UTF-8 alone as a word ("o \xE8 vera"), in text
      // that is otherwise ASCII, is a letter of another set: it costs in
      // full there, as a stray byte where the text holds UTF-8.
      if (kind == CharKind::kInvalid && length == 1 &&
          (i == 0 || IsWordSpace(bytes[i - 1])) &&
          (i + 1 == end || IsWordSpace(bytes[i + 1]) ||
           IsSentenceSign(bytes[i + 1])))
        alone_ += KindCost(CharKind::kInvalid) - kStrayUtf8Byte;
    }
    if (reading_ == ByteReading::kSingleByte) {
      AddLetterPair(bytes[i]);
      if (bytes[i] >= 0xC2) cost_ += Utf8LikeCost(bytes + i, end - i);
    }
    took_letter_ = tried_ && after_ascii && length == 2 &&
                   IsAsciiLetter(AsciiKind(bytes[i + 1]));
    i += length;
  }
}

unsigned TextReading::Utf8LikeCost(const unsigned char* p,
                                   std::size_t left) const {
  const std::size_t length = Utf8SequenceLength(p, left);
  if (length < 2) return 0;
  // Letters of one script beyond Latin, and their marks, may run so in a
  // text of their own (Thai "เกม", Ukrainian "лі" in KOI8-U): no sign of
  // UTF-8.
  int script = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const CharKind kind = KindOfClass(set_->classes[p[i] - 0x80]);
    if (kind == CharKind::kMark) continue;
    if (!IsNonAsciiLetter(kind) || ScriptOf(kind) == 0 ||
        (script != 0 && ScriptOf(kind) != script))
      return kUtf8InSingleBytes;
    script = ScriptOf(kind);
  }
  return 0;
}

void TextReading::PassAscii(unsigned char first, unsigned char last) {
  AddBeforeAscii();
  AddLetterPair(first);
  previous_ = AsciiKind(last);
  if (pairs_ != nullptr) previous_class_ = pairs_->ClassOf(last);
  previous_byte_ = last;
}

void TextReading::AddLetterPair(unsigned char byte) {
  if (pairs_ == nullptr) return;
  const std::size_t now = pairs_->ClassOf(byte);
  if (previous_class_ >= kFirstHighLetter || now >= kFirstHighLetter) {
    const unsigned cost = pairs_->Cost(previous_class_, now);
    pair_cost_ += cost / 4;
    pair_rarity_ += pairs_->Rarity(previous_class_, now);
    // Two letters side by side as the set's languages often have them,
    // or a letter alone as a word as they often write it (Italian è).
    if (cost == 0 && previous_class_ != 0 && now != 0) ++likely_pairs_;
    if (cost == 0 && previous_class_ >= kFirstHighLetter && likely_alone_ &&
        (IsWordSpace(byte) || IsSentenceSign(byte)))
      ++likely_pairs_;
    likely_alone_ =
        cost == 0 && previous_class_ == 0 && IsWordSpace(previous_byte_);
  } else {
    likely_alone_ = false;
  }
  previous_class_ = now;
  previous_byte_ = byte;
}

void TextReading::AddUnknownPiece(std::size_t size, bool valid) {
  if (!valid) cost_ += size * KindCost(CharKind::kInvalid);
  valid_ = valid_ && valid;
}

}  // namespace vosperin
