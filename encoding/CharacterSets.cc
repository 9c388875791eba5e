#include "encoding/CharacterSets.h"

#include <iterator>

#include "encoding/CommonCharacters.h"

namespace vosperin {
namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// One class (KindOfClass) for each of the 128 bytes; a table one short or
// long would give each byte from there on its neighbour's class.
constexpr std::size_t kHighBytes = 128;
template <std::size_t kLength>
constexpr const char* Classes(const char (&classes)[kLength]) {
  static_assert(kLength == kHighBytes + 1,
                "a class for each byte 0x80-0xFF, no more and no fewer");
  return classes;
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

// EUC-JP: JIS X 0208 in two bytes A1-FE, user-defined rows F5-FE (the
// half-width kana after 8E and JIS X 0212 after 8F are its shifts).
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

// Big5 as code page 950: the frequent characters A440-C67E, the less
// frequent C940-F9D5 (rare, as the second level of the other sets), user-
// defined rows around them.
CharKind Big5Pair(unsigned char lead, unsigned char trail) {
  if (InRange(lead, 0xA1, 0xA2)) return CharKind::kWide;
  if (lead == 0xA3) {
    if (trail <= 0xBF) return CharKind::kWide;
    return trail == 0xE1 ? CharKind::kPunctuation : CharKind::kInvalid;
  }
  if (InRange(lead, 0xA4, 0xC5) || (lead == 0xC6 && trail <= 0x7E))
    return CharKind::kHan;
  if (InRange(lead, 0xC9, 0xF8) || (lead == 0xF9 && trail <= 0xD5))
    return CharKind::kRare;
  return CharKind::kUserDefined;
}

// Unified Hangul Code, code page 949: KS X 1001 in A1-FE pairs (Hangul
// syllables in rows B0-C8, Hanja in CA-FD), the other syllables in the
// extension before them.
CharKind UhcPair(unsigned char lead, unsigned char trail) {
  if (trail < 0xA1 || lead < 0xA1)
    return lead <= 0xC6 ? CharKind::kRare : CharKind::kInvalid;
  if (lead == 0xAA) return trail <= 0xF3 ? CharKind::kKana : CharKind::kInvalid;
  if (lead == 0xAB) return trail <= 0xF6 ? CharKind::kKana : CharKind::kInvalid;
  if (lead == 0xA5 || lead == 0xAC) return CharKind::kRare;
  if (InRange(lead, 0xA1, 0xA9)) return CharKind::kWide;
  if (InRange(lead, 0xB0, 0xC8)) return CharKind::kHan;
  if (InRange(lead, 0xCA, 0xFD)) return CharKind::kRare;
  return CharKind::kUserDefined;  // AD-AF, C9, FE.
}

constexpr MultiByteRule kShiftJisBytes = {
    {{0xA1, 0xDF}},
    CharKind::kHalfWidthKana,
    {},
    {{0x81, 0x9F}, {0xE0, 0xFC}},
    {{0x40, 0x7E}, {0x80, 0xFC}},
    &ShiftJisPair,
    &kCommonInShiftJis,
};
constexpr MultiByteRule kEucJpBytes = {
    {},
    CharKind::kInvalid,
    {{0x8E, 2, {{0xA1, 0xDF}}, CharKind::kHalfWidthKana},
     {0x8F, 3, {{0xA1, 0xFE}}, CharKind::kRare}},
    {{0xA1, 0xFE}},
    {{0xA1, 0xFE}},
    &EucJpPair,
    &kCommonInEucJp,
};
constexpr MultiByteRule kGbkBytes = {
    {{0x80, 0x80}},  // The euro sign.
    CharKind::kPunctuation,
    {},
    {{0x81, 0xFE}},
    {{0x40, 0x7E}, {0x80, 0xFE}},
    &GbkPair,
    &kCommonInGbk,
};
constexpr MultiByteRule kBig5Bytes = {
    {},
    CharKind::kInvalid,
    {},
    {{0x81, 0xFE}},
    {{0x40, 0x7E}, {0xA1, 0xFE}},
    &Big5Pair,
    &kCommonInBig5,
};
constexpr MultiByteRule kUhcBytes = {
    {},
    CharKind::kInvalid,
    {},
    {{0x81, 0xFE}},
    {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}},
    &UhcPair,
    &kCommonInUhc,
};

// The single-byte sets' classes, as the code page's own table gives each
// byte 0x80-0xFF (a test reads every byte through iconv).
constexpr const char* k874 = Classes(
    "pxxxxpxxxxxxxxxxxpppppppxxxxxxxxpooooooooooooooooooooooooooooooo"
    "ooooooooooooooooomoommmmmmmxxxxpooooooommmmmmmmpssssssssssppxxxx");
constexpr const char* k1250 = Classes(
    "pxpxppppxpLpLLLLxpppppppxslpllllpssLpLspssLpspsLssslslspsllpLsll"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls");
constexpr const char* k1251 = Classes(
    "CCpcppppppCpCCCCcpppppppxscpccccpCcCpCspCsCpspsCssCcclspcscpcCcc"
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCcccccccccccccccccccccccccccccccc");
constexpr const char* k1252 = Classes(
    "pxplppppspLpLxLxxpppppppsslplxlLppppppspsslpspssssssslspsslpsssp"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllll");
constexpr const char* k1253 = Classes(
    "pxplppppxpxpxxxxxpppppppxsxpxxxxpsGpppspssxpspspssssslspGGGpGsGG"
    "gGGGGGGGGGGGGGGGGGxGGGGGGGGGgggggggggggggggggggggggggggggggggggx");
constexpr const char* k1254 = Classes(
    "pxplppppspLpLxxxxpppppppsslplxxLppppppspsslpspssssssslspsslpsssp"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllll");
constexpr const char* k1255 = Classes(
    "pxplppppspxpxxxxxpppppppssxpxxxxppppppspssspspssssssslspssspsssp"
    "mmmmmmmmmmxmmmpmpmmpoooppxxxxxxxoooooooooooooooooooooooooooxxppx");
constexpr const char* k1256 = Classes(
    "poplppppspopLooooppppppposoplppoppppppspssopspssssssslspssppsssp"
    "ooooooooooooooooooooooosoooosooololoooollllloollmmmmlmmsmlmllppo");
constexpr const char* k1257 = Classes(
    "pxpxppppxpxpxsssxpppppppxsxpxssxpxpppxspLsLpspsLssssslsplslpsssl"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls");
constexpr const char* k1258 = Classes(
    "pxplppppspxpLxxxxpppppppssxplxxLppppppspsslpspssssssslspsslpsssp"
    "LLLLLLLLLLLLmLLLLLmLLLLsLLLLLLmlllllllllllllmlllllmllllsllllllpl");
constexpr const char* kKoi8R = Classes(
    "sssssssssssssssssssssssssspssspsssscsssssssssssssssCssssssssssss"
    "ccccccccccccccccccccccccccccccccCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
constexpr const char* kKoi8U = Classes(
    "sssssssssssssssssssssssssspssspssssccsccssssscsssssCCsCCsssssCss"
    "ccccccccccccccccccccccccccccccccCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
constexpr const char* kIso8859_2 = Classes(
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpLsLpLLpsLLLLpLLslslsllssllllsll"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllls");
constexpr const char* kIso8859_5 = Classes(
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpCCCCCCCCCCCCpCCCCCCCCCCCCCCCCCC"
    "CCCCCCCCCCCCCCCCccccccccccccccccccccccccccccccccsccccccccccccpcc");
constexpr const char* kIso8859_6 = Classes(
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxpxxxpxxxxxxxppxxxxxxxxxxxxxpxxxp"
    "xooooooooooooooooooooooooooxxxxxsoooooooooommmmmmmmxxxxxxxxxxxxx");

// ISO-8859-15: ISO-8859-1 with €, Š š Ž ž Œ œ Ÿ in place of eight signs.
constexpr const char* kIso8859_15 = Classes(
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxppppppLplslpspssssssLlsplslpLlLp"
    "LLLLLLLLLLLLLLLLLLLLLLLsLLLLLLLllllllllllllllllllllllllsllllllll");

// ISO-8859-1 is 28591, and so on to ISO-8859-15; a set of them with no row
// of its own still goes by its name.
constexpr CodePageId kIso8859 = 28590;
constexpr CodePageId kLastIso8859 = 15;

// How a row's bytes are read.
struct Reading {
  ByteReading kind;
  const char* classes = nullptr;
  const MultiByteRule* multi_byte = nullptr;
};
constexpr Reading kUtf8 = {ByteReading::kUtf8};
constexpr Reading kUnits = {ByteReading::kUnits};
constexpr Reading kByName = {ByteReading::kByName};
constexpr Reading SingleByte(const char* classes) {
  return {ByteReading::kSingleByte, classes};
}
constexpr Reading MultiByte(const MultiByteRule& rule) {
  return {ByteReading::kMultiByte, nullptr, &rule};
}

// Whom a row serves.
struct Serves {
  std::string_view languages;
  CodePageId beside = kUndecided;
  bool every_text = false;
};
// The legacy Windows code page of `languages`.
constexpr Serves Languages(std::string_view languages) { return {languages}; }
// A Unix set in which texts of the languages of `windows` were written.
constexpr Serves Beside(CodePageId windows) { return {{}, windows}; }
// A set every text is tried in, legacy code page of `languages` too.
constexpr Serves EveryText(std::string_view languages = {}) {
  return {languages, kUndecided, true};
}

constexpr CharacterSet Row(CodePageId id, std::string_view name,
                           std::string_view other_names, Reading reading,
                           Serves serves = {}) {
  return {id,
          name,
          other_names,
          reading.kind,
          reading.classes,
          reading.multi_byte,
          serves.languages,
          serves.beside,
          serves.every_text};
}

// Each row: the set's number, the name it goes by, its other names, how its
// bytes are read, and whom it serves. Windows' own double-byte code pages
// (932, 936, 949, 950) differ a little from the sets their usual names
// stand for elsewhere, and go by "CP" and their number.
constexpr CharacterSet kRows[] = {
    Row(kCodePageUtf8, "UTF-8", "UTF8", kUtf8, EveryText()),
    Row(kCodePageShiftJis, "", "SHIFT_JIS SHIFT-JIS SJIS WINDOWS-31J MS_KANJI",
        MultiByte(kShiftJisBytes), EveryText("ja")),
    // Hangul reads as kanji in EUC-JP, at no cost either way; where neither
    // is the user's, Korean, which never has kana, wins the tie.
    Row(kCodePageUhc, "", "UHC EUC-KR", MultiByte(kUhcBytes), Languages("ko")),
    Row(kCodePageEucJp, "EUC-JP", "EUCJP", MultiByte(kEucJpBytes), EveryText()),
    // EUC-JP as Windows numbers it too; the name reads as the row above.
    Row(kCodePageEucJpWindows, "EUC-JP", "", MultiByte(kEucJpBytes)),
    Row(kCodePageGbk, "", "GBK GB2312", MultiByte(kGbkBytes), Languages("zh")),
    Row(kCodePageBig5, "", "BIG5 BIG-5", MultiByte(kBig5Bytes),
        Languages("zh_TW zh_HK zh_MO")),
    Row(kCodePageUtf16AnyOrder, "UTF-16", "", kUnits),
    Row(kCodePageUtf16Le, "UTF-16LE", "UCS-2 UCS-2LE", kUnits),
    Row(kCodePageUtf16Be, "UTF-16BE", "UCS-2BE", kUnits),
    Row(kCodePageUtf32AnyOrder, "UTF-32", "", kUnits),
    Row(kCodePageUtf32Le, "UTF-32LE", "", kUnits),
    Row(kCodePageUtf32Be, "UTF-32BE", "", kUnits),
    Row(kCodePageWestern, "", "", SingleByte(k1252),
        Languages("af br ca cy da de en es eu fi fo fr fy ga gd gl id is it "
                  "lb ms nb nl nn no oc pt sq sv sw wa")),
    Row(1250, "", "", SingleByte(k1250),
        Languages("bs cs hr hu pl ro sk sl sr@latin")),
    Row(1251, "", "", SingleByte(k1251),
        Languages("be bg kk ky mk mn ru sr tg tt uk")),
    Row(1253, "", "", SingleByte(k1253), Languages("el")),
    Row(1254, "", "", SingleByte(k1254), Languages("az tr uz")),
    Row(1255, "", "", SingleByte(k1255), Languages("he yi")),
    Row(1256, "", "", SingleByte(k1256), Languages("ar fa ps ur")),
    Row(1257, "", "", SingleByte(k1257), Languages("et lt lv")),
    Row(1258, "", "", SingleByte(k1258), Languages("vi")),
    Row(874, "", "", SingleByte(k874), Languages("th")),
    // The sets of Unix and of the Internet beside Windows' own, in which
    // older files of the same languages were written.
    Row(20866, "KOI8-R", "", SingleByte(kKoi8R), Beside(1251)),
    Row(21866, "KOI8-U", "", SingleByte(kKoi8U), Beside(1251)),
    Row(kIso8859 + 2, "ISO-8859-2", "", SingleByte(kIso8859_2), Beside(1250)),
    Row(kIso8859 + 5, "ISO-8859-5", "", SingleByte(kIso8859_5), Beside(1251)),
    Row(kIso8859 + 6, "ISO-8859-6", "", SingleByte(kIso8859_6), Beside(1256)),
    Row(kIso8859 + 15, "ISO-8859-15", "", SingleByte(kIso8859_15),
        Beside(kCodePageWestern)),
    // Known by their names alone.
    Row(54936, "GB18030", "", kByName),
    Row(kIso8859 + 1, "ISO-8859-1", "LATIN1", kByName),
    Row(20127, "ASCII", "US-ASCII", kByName),
};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 'a' - 'A';
    if (y >= 'a' && y <= 'z') y -= 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

// Calls `each` with every word of `words` (words between spaces) until it
// answers true; whether one did.
template <typename Each>
bool AnyWord(std::string_view words, const Each& each) {
  while (!words.empty()) {
    const std::size_t end = words.find(' ');
    const std::string_view word = words.substr(0, end);
    if (!word.empty() && each(word)) return true;
    if (end == std::string_view::npos) break;
    words.remove_prefix(end + 1);
  }
  return false;
}

// The digits of `name` after `prefix` as a number, or kUndecided.
CodePageId NumberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() ||
      !SameName(name.substr(0, prefix.size()), prefix))
    return kUndecided;
  CodePageId number = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9' || number > 100000) return kUndecided;
    number = number * 10 + static_cast<CodePageId>(c - '0');
  }
  return number;
}

// Whether a word of a row's languages names the language of `locale`,
// whose language is `language` and the rest `rest`: "zh_TW" the locales
// that start with it, "sr@latin" those of "sr" with that modifier, and a
// language alone (when `alone`) every locale of that language.
bool NamesLanguage(std::string_view word, std::string_view locale,
                   std::string_view language, std::string_view rest,
                   bool alone) {
  if (word.find('_') != std::string_view::npos)
    return !alone && locale.substr(0, word.size()) == word;
  const std::size_t at = word.find('@');
  if (at != std::string_view::npos)
    return !alone && word.substr(0, at) == language &&
           rest.find(word.substr(at)) != std::string_view::npos;
  return alone && word == language;
}

}  // namespace

const std::vector<CharacterSet>& CharacterSets() {
  static const std::vector<CharacterSet> rows(std::begin(kRows),
                                              std::end(kRows));
  return rows;
}

const CharacterSet* FindCharacterSet(CodePageId code_page) {
  for (const CharacterSet& set : kRows)
    if (set.id == code_page) return &set;
  return nullptr;
}

bool IsLeadByteIn(CodePageId code_page, unsigned char byte) {
  const CharacterSet* set = FindCharacterSet(code_page);
  if (set == nullptr || set->multi_byte == nullptr) return false;
  for (const ShiftByte& shift : set->multi_byte->shifts)
    if (shift.length != 0 && shift.byte == byte) return true;
  return set->multi_byte->lead.Has(byte);
}

CodePageId LanguageCodePage(std::string_view locale) {
  const std::string_view language =
      locale.substr(0, locale.find_first_of("_.@"));
  const std::string_view rest = locale.substr(language.size());
  if (language.empty() || language.size() > 3) return kUndecided;
  // A territory or a modifier counts before the language alone.
  for (const bool alone : {false, true})
    for (const CharacterSet& set : kRows)
      if (AnyWord(set.languages, [&](std::string_view word) {
            return NamesLanguage(word, locale, language, rest, alone);
          }))
        return set.id;
  return kUndecided;
}

CodePageId CodePageNamed(std::string_view name) {
  for (const CharacterSet& set : kRows)
    if ((!set.name.empty() && SameName(name, set.name)) ||
        AnyWord(set.other_names,
                [name](std::string_view word) { return SameName(name, word); }))
      return set.id;
  const CodePageId iso = NumberAfter(name, "ISO-8859-");
  if (iso >= 1 && iso <= kLastIso8859) return kIso8859 + iso;
  for (std::string_view prefix : {"CP", "WINDOWS-", "IBM", "MS", ""})
    if (const CodePageId number = NumberAfter(name, prefix)) return number;
  return kUndecided;
}

std::string NameOfCodePage(CodePageId code_page) {
  const CharacterSet* set = FindCharacterSet(code_page);
  if (set != nullptr && !set->name.empty()) return std::string(set->name);
  if (code_page > kIso8859 && code_page <= kIso8859 + kLastIso8859)
    return "ISO-8859-" + std::to_string(code_page - kIso8859);
  return "CP" + std::to_string(code_page);
}

}  // namespace vosperin
