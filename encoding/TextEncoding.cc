#include "encoding/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "encoding/TextLikelihood.h"
#include "encoding/TextRules.h"
#include "encoding/Utf8.h"

namespace vosperin {
namespace {

// The text is checked in pieces of about this many bytes, so that each
// piece is read by every candidate while it is still in the cache.
constexpr std::size_t kPieceSize = 64 * 1024;

// A byte below 0x40 is never part of a multi-byte character in UTF-8, the
// double-byte code pages (their second bytes start at 0x40) or EUC-JP, so a
// piece may end after one.
constexpr unsigned char kFirstTrailByte = 0x40;

// Where the piece that starts at `from` ends: after the first byte below
// 0x40 at least kPieceSize bytes on, or at the end of the text.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
  for (std::size_t i = from + kPieceSize; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < kFirstTrailByte) return i + 1;
  return text.size();
}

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

// How much likelier than the user's own code page another reading must be
// to be shown instead: one odd pair of characters is no evidence.
constexpr std::uint64_t kClearlyBetter = 3;

// A reading this far behind the best is out of the running.
bool OutOfRunning(std::uint64_t cost, std::uint64_t best) {
  return cost > 2 * best + 64;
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

// A code page's names, in any case, and whether it goes by this one. Each
// name reads as the code page of its first row. Windows' own double-byte
// code pages (932, 936, 949, 950) differ a little from the sets those
// names stand for elsewhere, and go by "CP" and their number.
struct CodePageName {
  std::string_view name;
  CodePageId code_page;
  bool its_name;
};

constexpr CodePageName kCodePageNames[] = {
    {"UTF-8", kCodePageUtf8, true},
    {"UTF8", kCodePageUtf8, false},
    {"UTF-16", kCodePageUtf16AnyOrder, true},
    {"UTF-16LE", kCodePageUtf16Le, true},
    {"UCS-2", kCodePageUtf16Le, false},
    {"UCS-2LE", kCodePageUtf16Le, false},
    {"UTF-16BE", kCodePageUtf16Be, true},
    {"UCS-2BE", kCodePageUtf16Be, false},
    {"UTF-32", kCodePageUtf32AnyOrder, true},
    {"UTF-32LE", kCodePageUtf32Le, true},
    {"UTF-32BE", kCodePageUtf32Be, true},
    {"SHIFT_JIS", kCodePageShiftJis, false},
    {"SHIFT-JIS", kCodePageShiftJis, false},
    {"SJIS", kCodePageShiftJis, false},
    {"WINDOWS-31J", kCodePageShiftJis, false},
    {"MS_KANJI", kCodePageShiftJis, false},
    {"EUC-JP", kCodePageEucJp, true},
    // EUC-JP as Windows numbers it too; the name reads as the row above.
    {"EUC-JP", kCodePageEucJpWindows, true},
    {"EUCJP", kCodePageEucJp, false},
    {"GBK", kCodePageGbk, false},
    {"GB2312", kCodePageGbk, false},
    {"BIG5", kCodePageBig5, false},
    {"BIG-5", kCodePageBig5, false},
    {"UHC", kCodePageUhc, false},
    {"EUC-KR", kCodePageUhc, false},
    {"KOI8-R", 20866, true},
    {"KOI8-U", 21866, true},
    {"GB18030", 54936, true},
    {"LATIN1", 28591, false},
    {"ASCII", 20127, true},
    {"US-ASCII", 20127, false},
};

// ISO-8859-1 is 28591, and so on to ISO-8859-15.
constexpr CodePageId kIso8859 = 28590;
constexpr CodePageId kLastIso8859 = 15;

// The sets a text in a language of a Windows code page also comes in: those
// of Unix and of the Internet, in which older files of the same languages
// were written (KOI8-R for Russian, ISO-8859-2 for Polish).
struct KindredSets {
  CodePageId windows;
  CodePageId others[3];
};
constexpr KindredSets kKindredSets[] = {
    {1250, {kIso8859 + 2}},
    {1251, {20866, 21866, kIso8859 + 5}},
    {1256, {kIso8859 + 6}},
};

}  // namespace

CodePageId DecideEncoding(std::string_view text, CodePageId settled,
                          CodePageId user_code_page,
                          CodePageId language_code_page,
                          const CodePageCheck& check) {
  if (settled != kUndecided) return settled;
  // The candidates in the order they win a tie.
  std::vector<CodePageId> candidates = {user_code_page, language_code_page,
                                        kCodePageUtf8, kCodePageShiftJis,
                                        kCodePageEucJp};
  for (const KindredSets& sets : kKindredSets)
    if (sets.windows == language_code_page)
      for (CodePageId other : sets.others)
        if (other != 0) candidates.push_back(other);
  std::vector<TextReading> readings;
  for (CodePageId code_page : candidates) {
    bool listed = code_page == kUndecided;
    for (const TextReading& reading : readings)
      listed = listed || reading.CodePage() == code_page;
    if (!listed)
      readings.emplace_back(code_page, code_page != user_code_page &&
                                           code_page != language_code_page);
  }
  bool above_ascii = false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t from = 0;  // Where the decision stopped looking.
  while (from < text.size() && readings.size() > 1) {
    const std::size_t end = PieceEnd(text, from);
    if (AsciiRunEnd(bytes, from, end) == end) {
      for (TextReading& reading : readings) reading.PassAscii(bytes[end - 1]);
      from = end;
      continue;
    }
    above_ascii = true;
    std::uint64_t best = UINT64_MAX;
    for (TextReading& reading : readings) {
      if (TextReading::Knows(reading.CodePage()))
        reading.Read(bytes, from, end);
      else
        reading.AddUnknownPiece(
            end - from,
            check.IsValidIn(reading.CodePage(), text.substr(from, end - from)));
      best = std::min(best, reading.Cost());
    }
    std::vector<TextReading> running;
    for (const TextReading& reading : readings)
      if (!OutOfRunning(reading.Cost(), best)) running.push_back(reading);
    readings.swap(running);
    from = end;
  }
  // Pure ASCII: the user's code page, as always.
  if (!above_ascii) return user_code_page;
  const TextReading* best = &readings.front();
  for (const TextReading& reading : readings)
    if (reading.Cost() < best->Cost()) best = &reading;
  for (const TextReading& reading : readings)
    if (reading.CodePage() == user_code_page &&
        reading.Cost() <= best->Cost() + kClearlyBetter)
      return user_code_page;
  // A reading that is no text either, costing more than one for each byte
  // looked at, is no evidence against the user's.
  return best->Cost() <= from ? best->CodePage() : user_code_page;
}

CodePageId LanguageCodePage(std::string_view locale) {
  const std::string_view language =
      locale.substr(0, locale.find_first_of("_.@"));
  const std::string_view rest = locale.substr(language.size());
  if (language == "zh")
    return rest.substr(0, 3) == "_TW" || rest.substr(0, 3) == "_HK" ||
                   rest.substr(0, 3) == "_MO"
               ? kCodePageBig5
               : kCodePageGbk;
  if (language == "sr" && rest.find("@latin") != std::string_view::npos)
    return 1250;
  const struct {
    CodePageId code_page;
    const char* languages;  // Each between spaces.
  } groups[] = {
      {kCodePageWestern,
       " af br ca cy da de en es eu fi fo fr fy ga gd gl id is it lb ms nb nl "
       "nn no oc pt sq sv sw wa "},
      {1250, " bs cs hr hu pl ro sk sl "},
      {1251, " be bg kk ky mk mn ru sr tg tt uk "},
      {1253, " el "},
      {1254, " az tr uz "},
      {1255, " he yi "},
      {1256, " ar fa ps ur "},
      {1257, " et lt lv "},
      {1258, " vi "},
      {874, " th "},
      {kCodePageShiftJis, " ja "},
      {kCodePageUhc, " ko "},
  };
  if (language.empty() || language.size() > 3) return kUndecided;
  const std::string spaced = " " + std::string(language) + " ";
  for (const auto& group : groups)
    if (std::string_view(group.languages).find(spaced) !=
        std::string_view::npos)
      return group.code_page;
  return kUndecided;
}

CodePageId CodePageNamed(std::string_view name) {
  for (const CodePageName& entry : kCodePageNames)
    if (SameName(name, entry.name)) return entry.code_page;
  const CodePageId iso = NumberAfter(name, "ISO-8859-");
  if (iso >= 1 && iso <= kLastIso8859) return kIso8859 + iso;
  for (std::string_view prefix : {"CP", "WINDOWS-", "IBM", "MS", ""})
    if (const CodePageId number = NumberAfter(name, prefix)) return number;
  return kUndecided;
}

std::string NameOfCodePage(CodePageId code_page) {
  for (const CodePageName& entry : kCodePageNames)
    if (entry.code_page == code_page && entry.its_name)
      return std::string(entry.name);
  if (code_page > kIso8859 && code_page <= kIso8859 + kLastIso8859)
    return "ISO-8859-" + std::to_string(code_page - kIso8859);
  return "CP" + std::to_string(code_page);
}

CodePageId CodePageNamedByUser(const std::string& name, CodePageLookup lookup,
                               const WarningWriter& warn) {
  if (name.empty()) return kUndecided;
  const CodePageId code_page = lookup(name);
  if (code_page == kUndecided)
    warn(std::string("vosperin: ") + kEncodingVariable + "=" + name +
         " names no character set known here; the file's character set is "
         "decided from its text instead.");
  return code_page;
}

}  // namespace vosperin
