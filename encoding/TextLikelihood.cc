#include "encoding/TextLikelihood.h"

#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// What each byte 0x80-0xFF is in the single-byte Windows code pages, as the
// code page's own table gives it: x no character (or a C1 control), L l
// Latin capital and small (µ and the ordinals ª º among the small), C c
// Cyrillic, G g Greek, o a letter of a script without case (Hebrew, Arabic,
// Thai), m a combining mark, p punctuation, spaces, currency and the
// invisible format characters (soft hyphen, joiners, direction marks), s
// another sign (©, ±, ¼, a spacing accent, a digit of another script).
struct SingleByteTable {
  CodePageId code_page;
  const char* classes;
};

// One class for each of the 128 bytes; a table one short or long would
// give each byte from there on its neighbour's class.
constexpr std::size_t kHighBytes = 128;
template <std::size_t kLength>
constexpr const char* Classes(const char (&classes)[kLength]) {
  static_assert(kLength == kHighBytes + 1,
                "a class for each byte 0x80-0xFF, no more and no fewer");
  return classes;
}

constexpr SingleByteTable kSingleByteTables[] = {
    {874,
     Classes(
         "pxxxxpxxxxxxxxxxxpppppppxxxxxxxxpooooooooooooooooooooooooooooooo"
         "ooooooooooooooooomoommmmmmmxxxxpooooooommmmmmmmpssssssssssppxxxx")},
    {1250,
     Classes(
         "pxpxppppxpLpLLLLxpppppppxslpllllpssLpLspssLpspsLssslslppsllpLsll"
         "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls")},
    {1251,
     Classes(
         "CCpcppppppCpCCCCcpppppppxscpccccpCcCpCspCsCpspsCssCcclppcscpcCcc"
         "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCcccccccccccccccccccccccccccccccc")},
    {1252,
     Classes(
         "pxplppppspLpLxLxxpppppppsslplxlLppppppspsslpspssssssslppsslpsssp"
         "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllll")},
    {1253,
     Classes(
         "pxplppppxpxpxxxxxpppppppxsxpxxxxpsGpppspssxpspspssssslppGGGpGsGG"
         "gGGGGGGGGGGGGGGGGGxGGGGGGGGGgggggggggggggggggggggggggggggggggggx")},
    {1254,
     Classes(
         "pxplppppspLpLxxxxpppppppsslplxxLppppppspsslpspssssssslppsslpsssp"
         "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllll")},
    {1255,
     Classes(
         "pxplppppspxpxxxxxpppppppssxpxxxxppppppspssspspssssssslppssspsssp"
         "mmmmmmmmmmxmmmpmpmmpoooppxxxxxxxoooooooooooooooooooooooooooxxppx")},
    {1256,
     Classes(
         "poplppppspopLooooppppppposoplppoppppppspssopspssssssslppssppsssp"
         "ooooooooooooooooooooooosoooosooololoooollllloollmmmmlmmsmlmllppo")},
    {1257,
     Classes(
         "pxpxppppxpxpxsssxpppppppxsxpxssxpxpppxspLsLpspsLssssslpplslpsssl"
         "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls")},
    {1258,
     Classes(
         "pxplppppspxpLxxxxpppppppssxplxxLppppppspsslpspssssssslppsslpsssp"
         "LLLLLLLLLLLLmLLLLLmLLLLsLLLLLLmlllllllllllllmlllllmllllsllllllpl")},
    // The sets of Unix and of the Internet beside Windows' own.
    {20866,  // KOI8-R
     Classes(
         "sssssssssssssssssssssssssspssspsssscsssssssssssssssCssssssssssss"
         "ccccccccccccccccccccccccccccccccCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC")},
    {21866,  // KOI8-U
     Classes(
         "sssssssssssssssssssssssssspssspssssccsccssssscsssssCCsCCsssssCss"
         "ccccccccccccccccccccccccccccccccCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC")},
    {28592,  // ISO-8859-2
     Classes(
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpLsLpLLpsLLLLpLLslslslls"
         "sllllsll"
         "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls")},
    {28595,  // ISO-8859-5
     Classes(
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpCCCCCCCCCCCCpCCCCCCCCCCCCCCCCCC"
         "CCCCCCCCCCCCCCCCccccccccccccccccccccccccccccccccsccccccccccccpcc")},
    {28596,  // ISO-8859-6
     Classes(
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpxxxpxxxxxxxppxxxxxxxxxxxxxpxxxp"
         "xooooooooooooooooooooooooooxxxxxsoooooooooommmmmmmmxxxxxxxxxxxxx")},
};

const char* SingleByteClasses(CodePageId code_page) {
  for (const SingleByteTable& table : kSingleByteTables)
    if (table.code_page == code_page) return table.classes;
  return nullptr;
}

CharKind KindOfClass(char c) {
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

CharKind AsciiKind(unsigned char c) {
  if (c >= 'a' && c <= 'z') return CharKind::kAsciiLower;
  if (c >= 'A' && c <= 'Z') return CharKind::kAsciiUpper;
  return CharKind::kAsciiOther;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// A letter of the Latin small/capital pairs that alternate by code point.
CharKind AlternatingCase(char32_t c, CharKind upper, CharKind lower) {
  return c % 2 == 0 ? upper : lower;
}

// What a Unicode character is, for a UTF-8 reading.
CharKind KindOfCodePoint(char32_t c) {
  if (c < 0x80) return AsciiKind(static_cast<unsigned char>(c));
  if (c < 0xA0) return CharKind::kC1;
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
  if (c >= 0x4E00 && c < 0xA000) return CharKind::kHan;
  if (c >= 0xAC00 && c < 0xD7A4) return CharKind::kHan;
  if (c >= 0xE000 && c < 0xF900) return CharKind::kUserDefined;
  if (c >= 0xF900 && c < 0xFB00) return CharKind::kRare;
  if (c >= 0xFF61 && c < 0xFFA0) return CharKind::kHalfWidthKana;
  if (c >= 0xFE30 && c < 0xFFF0) return CharKind::kWide;
  if (c == 0xFFFE || c == 0xFFFF) return CharKind::kInvalid;
  if (c >= 0x20000 && c < 0x40000) return CharKind::kRare;
  if (c >= 0xF0000) return CharKind::kUserDefined;
  return CharKind::kPunctuation;
}

CharKind NextUtf8(const unsigned char* p, std::size_t left,
                  std::size_t* length) {
  *length = Utf8SequenceLength(p, left);
  if (*length != 0) return KindOfCodePoint(Utf8CodePoint(p, *length));
  // What is wrong is one lead byte and the continuation bytes after it.
  const std::size_t wanted = Utf8LeadLength(p[0]);
  std::size_t n = 1;
  while (n < wanted && n < left && IsUtf8Continuation(p[n])) ++n;
  *length = n;
  return n == left && n < wanted ? CharKind::kCutShort : CharKind::kInvalid;
}

// Shift_JIS as code page 932 has it: JIS X 0208 rows, the NEC and IBM
// extensions, user-defined rows F0-F9.
CharKind ShiftJisPair(unsigned char lead, unsigned char trail) {
  switch (lead) {
    case 0x81:
      return trail <= 0xAC || InRange(trail, 0xB8, 0xBF) ||
                     InRange(trail, 0xC8, 0xCE) || InRange(trail, 0xDA, 0xE8) ||
                     InRange(trail, 0xF0, 0xF7) || trail == 0xFC
                 ? CharKind::kWide
                 : CharKind::kInvalid;
    case 0x82:
      if (InRange(trail, 0x9F, 0xF1)) return CharKind::kKana;
      return InRange(trail, 0x4F, 0x58) || InRange(trail, 0x60, 0x79) ||
                     InRange(trail, 0x81, 0x9A)
                 ? CharKind::kWide
                 : CharKind::kInvalid;
    case 0x83:
      if (trail <= 0x96) return CharKind::kKana;
      return InRange(trail, 0x9F, 0xB6) || InRange(trail, 0xBF, 0xD6)
                 ? CharKind::kRare
                 : CharKind::kInvalid;
    case 0x84:
      if (InRange(trail, 0x9F, 0xBE)) return CharKind::kWide;
      return trail <= 0x60 || InRange(trail, 0x70, 0x91) ? CharKind::kRare
                                                         : CharKind::kInvalid;
    case 0x87:
      return trail <= 0x9C ? CharKind::kWide : CharKind::kInvalid;
    case 0x88:
      return trail >= 0x9F ? CharKind::kHan : CharKind::kInvalid;
    case 0x98:
      if (trail <= 0x72) return CharKind::kHan;
      return trail >= 0x9F ? CharKind::kRare : CharKind::kInvalid;
    case 0xEA:
      return trail <= 0xA4 ? CharKind::kRare : CharKind::kInvalid;
    case 0xFC:
      return trail <= 0x4B ? CharKind::kRare : CharKind::kInvalid;
    default:
      break;
  }
  if (InRange(lead, 0x89, 0x97)) return CharKind::kHan;
  if (InRange(lead, 0x99, 0x9F) || InRange(lead, 0xE0, 0xE9) ||
      InRange(lead, 0xED, 0xEE) || InRange(lead, 0xFA, 0xFB))
    return CharKind::kRare;
  if (InRange(lead, 0xF0, 0xF9)) return CharKind::kUserDefined;
  return CharKind::kInvalid;  // 85, 86, EB, EC, EF.
}

CharKind NextShiftJis(const unsigned char* p, std::size_t left,
                      std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  if (InRange(c, 0xA1, 0xDF)) return CharKind::kHalfWidthKana;
  if (!InRange(c, 0x81, 0x9F) && !InRange(c, 0xE0, 0xFC))
    return CharKind::kInvalid;
  if (left < 2) return CharKind::kCutShort;
  const unsigned char t = p[1];
  if (t < 0x40 || t == 0x7F || t > 0xFC) return CharKind::kInvalid;
  *length = 2;
  return ShiftJisPair(c, t);
}

// EUC-JP: JIS X 0208 in two bytes A1-FE, half-width kana after 8E, JIS X
// 0212 after 8F, user-defined rows F5-FE.
CharKind EucJpPair(unsigned char row, unsigned char cell) {
  switch (row) {
    case 0xA1:
    case 0xA2:
    case 0xAD:
      return CharKind::kWide;
    case 0xA3:
      return InRange(cell, 0xB0, 0xB9) || InRange(cell, 0xC1, 0xDA) ||
                     InRange(cell, 0xE1, 0xFA)
                 ? CharKind::kWide
                 : CharKind::kInvalid;
    case 0xA4:
      return cell <= 0xF3 ? CharKind::kKana : CharKind::kInvalid;
    case 0xA5:
      return cell <= 0xF6 ? CharKind::kKana : CharKind::kInvalid;
    case 0xA6:
      return cell <= 0xB8 || InRange(cell, 0xC1, 0xD8) ? CharKind::kRare
                                                       : CharKind::kInvalid;
    case 0xA7:
      return cell <= 0xC1 || InRange(cell, 0xD1, 0xF1) ? CharKind::kRare
                                                       : CharKind::kInvalid;
    case 0xA8:
      return cell <= 0xC0 ? CharKind::kWide : CharKind::kInvalid;
    case 0xCF:
      return cell <= 0xD3 ? CharKind::kHan : CharKind::kInvalid;
    case 0xF4:
      return cell <= 0xA6 ? CharKind::kRare : CharKind::kInvalid;
    default:
      break;
  }
  if (InRange(row, 0xB0, 0xCE)) return CharKind::kHan;
  if (InRange(row, 0xD0, 0xF3)) return CharKind::kRare;
  if (row >= 0xF5) return CharKind::kUserDefined;
  return CharKind::kInvalid;  // A9-AC, AE, AF.
}

bool IsEucByte(unsigned char c) { return InRange(c, 0xA1, 0xFE); }

CharKind NextEucJp(const unsigned char* p, std::size_t left,
                   std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  const std::size_t wanted = c == 0x8F ? 3 : 2;
  if (c != 0x8E && c != 0x8F && !IsEucByte(c)) return CharKind::kInvalid;
  if (left < wanted) return CharKind::kCutShort;
  if (c == 0x8E) {
    if (!InRange(p[1], 0xA1, 0xDF)) return CharKind::kInvalid;
    *length = 2;
    return CharKind::kHalfWidthKana;
  }
  if (c == 0x8F) {
    if (!IsEucByte(p[1]) || !IsEucByte(p[2])) return CharKind::kInvalid;
    *length = 3;
    return CharKind::kRare;
  }
  if (!IsEucByte(p[1])) return CharKind::kInvalid;
  *length = 2;
  return EucJpPair(c, p[1]);
}

// GBK as code page 936: GB2312 in A1-FE pairs, the GBK extension around it,
// user-defined rows AA-AF and F8-FE.
CharKind GbkPair(unsigned char lead, unsigned char trail) {
  if (trail < 0xA1) {
    if (InRange(lead, 0xA1, 0xA7)) return CharKind::kUserDefined;
    if (InRange(lead, 0xA8, 0xA9)) return CharKind::kWide;
    return CharKind::kRare;
  }
  switch (lead) {
    case 0xA4:
      return trail <= 0xF3 ? CharKind::kKana : CharKind::kInvalid;
    case 0xA5:
      return trail <= 0xF6 ? CharKind::kKana : CharKind::kInvalid;
    case 0xA6:
    case 0xA7:
      return CharKind::kRare;
    case 0xD7:
      return trail <= 0xF9 ? CharKind::kHan : CharKind::kInvalid;
    default:
      break;
  }
  if (InRange(lead, 0xA1, 0xA9)) return CharKind::kWide;
  if (InRange(lead, 0xB0, 0xD6)) return CharKind::kHan;
  if (InRange(lead, 0xD8, 0xF7) || lead < 0xA1) return CharKind::kRare;
  return CharKind::kUserDefined;  // AA-AF, F8-FE.
}

CharKind NextGbk(const unsigned char* p, std::size_t left,
                 std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  if (c == 0x80) return CharKind::kPunctuation;  // The euro sign.
  if (c == 0xFF) return CharKind::kInvalid;
  if (left < 2) return CharKind::kCutShort;
  const unsigned char t = p[1];
  if (t < 0x40 || t == 0x7F || t == 0xFF) return CharKind::kInvalid;
  *length = 2;
  return GbkPair(c, t);
}

// Big5 as code page 950: the frequent characters A440-C67E, the less
// frequent C940-F9D5, user-defined rows around them.
CharKind NextBig5(const unsigned char* p, std::size_t left,
                  std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  if (c == 0x80 || c == 0xFF) return CharKind::kInvalid;
  if (left < 2) return CharKind::kCutShort;
  const unsigned char t = p[1];
  if (!InRange(t, 0x40, 0x7E) && !InRange(t, 0xA1, 0xFE))
    return CharKind::kInvalid;
  *length = 2;
  if (InRange(c, 0xA1, 0xA2)) return CharKind::kWide;
  if (c == 0xA3) {
    if (t <= 0xBF) return CharKind::kWide;
    return t == 0xE1 ? CharKind::kPunctuation : CharKind::kInvalid;
  }
  if (InRange(c, 0xA4, 0xC5) || (c == 0xC6 && t <= 0x7E)) return CharKind::kHan;
  if (InRange(c, 0xC9, 0xF8) || (c == 0xF9 && t <= 0xD5)) return CharKind::kHan;
  return CharKind::kUserDefined;
}

// Unified Hangul Code, code page 949: KS X 1001 in A1-FE pairs (Hangul
// syllables in rows B0-C8, Hanja in CA-FD), the other syllables in the
// extension before them.
CharKind NextUhc(const unsigned char* p, std::size_t left,
                 std::size_t* length) {
  const unsigned char c = p[0];
  *length = 1;
  if (c == 0x80 || c == 0xFF) return CharKind::kInvalid;
  if (left < 2) return CharKind::kCutShort;
  const unsigned char t = p[1];
  if (!InRange(t, 0x41, 0x5A) && !InRange(t, 0x61, 0x7A) &&
      !InRange(t, 0x81, 0xFE))
    return CharKind::kInvalid;
  *length = 2;
  if (t < 0xA1 || c < 0xA1)
    return c <= 0xC6 ? CharKind::kRare : CharKind::kInvalid;
  if (c == 0xAA) return t <= 0xF3 ? CharKind::kKana : CharKind::kInvalid;
  if (c == 0xAB) return t <= 0xF6 ? CharKind::kKana : CharKind::kInvalid;
  if (c == 0xA5 || c == 0xAC) return CharKind::kRare;
  if (InRange(c, 0xA1, 0xA9)) return CharKind::kWide;
  if (InRange(c, 0xB0, 0xC8)) return CharKind::kHan;
  if (InRange(c, 0xCA, 0xFD)) return CharKind::kRare;
  return CharKind::kUserDefined;  // AD-AF, C9, FE.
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
    default:
      return 0;
  }
}

// What a byte that is no UTF-8 costs a UTF-8 reading after a valid
// character: UTF-8 finds each character by its own bytes, so a stray byte
// or a cut last character damages itself alone, and a few of them cost
// less than the mojibake a UTF-8 text with a few characters above ASCII
// reads as in another set. A run of them costs in full: no UTF-8 text.
constexpr unsigned kStrayUtf8Byte = 10;

// What one character costs alone.
unsigned KindCost(CharKind k) {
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
    return 4;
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

std::vector<CodePageId> SingleByteCodePages() {
  std::vector<CodePageId> code_pages;
  for (const SingleByteTable& table : kSingleByteTables)
    code_pages.push_back(table.code_page);
  return code_pages;
}

CharKind SingleByteKind(CodePageId code_page, unsigned char byte) {
  const char* classes = SingleByteClasses(code_page);
  return classes != nullptr && byte >= 0x80 ? KindOfClass(classes[byte - 0x80])
                                            : CharKind::kInvalid;
}

TextReading::TextReading(CodePageId code_page, bool tried)
    : code_page_(code_page), kind_(Kind::kUnknown), tried_(tried) {
  switch (code_page) {
    case kCodePageUtf8:
      kind_ = Kind::kUtf8;
      break;
    case kCodePageShiftJis:
      kind_ = Kind::kShiftJis;
      break;
    case kCodePageEucJp:
    case kCodePageEucJpWindows:
      kind_ = Kind::kEucJp;
      break;
    case kCodePageGbk:
      kind_ = Kind::kGbk;
      break;
    case kCodePageBig5:
      kind_ = Kind::kBig5;
      break;
    case kCodePageUhc:
      kind_ = Kind::kUhc;
      break;
    default:
      classes_ = SingleByteClasses(code_page);
      if (classes_ != nullptr) kind_ = Kind::kSingleByte;
  }
}

bool TextReading::Knows(CodePageId code_page) {
  return TextReading(code_page).kind_ != Kind::kUnknown;
}

CharKind TextReading::Next(const unsigned char* p, std::size_t left,
                           std::size_t* length) const {
  switch (kind_) {
    case Kind::kUtf8:
      return NextUtf8(p, left, length);
    case Kind::kShiftJis:
      return NextShiftJis(p, left, length);
    case Kind::kEucJp:
      return NextEucJp(p, left, length);
    case Kind::kGbk:
      return NextGbk(p, left, length);
    case Kind::kBig5:
      return NextBig5(p, left, length);
    case Kind::kUhc:
      return NextUhc(p, left, length);
    case Kind::kSingleByte:
      *length = 1;
      return KindOfClass(classes_[p[0] - 0x80]);
    case Kind::kUnknown:
      break;
  }
  *length = 1;
  return CharKind::kInvalid;
}

std::uint64_t TextReading::Cost() const {
  // At the end of the text nothing follows: alone, as before ASCII.
  return cost_ + (took_letter_ ? KindCost(CharKind::kInvalid) : 0);
}

void TextReading::Add(CharKind kind) {
  const bool stray = kind_ == Kind::kUtf8 && kind == CharKind::kInvalid &&
                     previous_ != CharKind::kInvalid;
  cost_ +=
      (stray ? kStrayUtf8Byte : KindCost(kind)) + PairCost(previous_, kind);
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
      previous_ = AsciiKind(bytes[run_end - 1]);
      i = run_end;
      continue;
    }
    const bool after_ascii = IsAscii(previous_);
    std::size_t length = 1;
    Add(Next(bytes + i, end - i, &length));
    took_letter_ = tried_ && after_ascii && length == 2 &&
                   IsAsciiLetter(AsciiKind(bytes[i + 1]));
    i += length;
  }
}

void TextReading::PassAscii(unsigned char last) {
  AddBeforeAscii();
  previous_ = AsciiKind(last);
}

void TextReading::AddUnknownPiece(std::size_t size, bool valid) {
  if (!valid) cost_ += size * KindCost(CharKind::kInvalid);
}

}  // namespace vosperin
