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
// piece is read by every candidate while it is still in the cache. The
// first piece is smaller, and each after it twice the one before up to
// the full size, so that the many candidates a text is plainly not in drop
// out after a few of its bytes.
constexpr std::size_t kPieceSize = 64 * 1024;
constexpr std::size_t kFirstPieceSize = 1024;

// A byte below 0x40 is never part of a multi-byte character in UTF-8, the
// double-byte code pages (their second bytes start at 0x40) or EUC-JP, so a
// piece may end after one.
constexpr unsigned char kFirstTrailByte = 0x40;

// Where the piece that starts at `from` ends: after the first byte below
// 0x40 at least `size` bytes on, or at the end of the text.
std::size_t PieceEnd(std::string_view text, std::size_t from,
                     std::size_t size) {
  for (std::size_t i = from + size; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < kFirstTrailByte) return i + 1;
  return text.size();
}

// How much likelier than the user's own code page another reading must be
// to be shown instead: one odd pair of characters is no evidence.
constexpr std::uint64_t kClearlyBetter = 3;

// What a set that neither the user's settings name nor every text is tried
// in starts behind the others: a byte or two of evidence, less than one
// letter that only it reads as one. Where the user's code page or their
// language's is a double-byte set, whose texts are read as they always
// were, it takes more: about a byte that is no character at all.
constexpr std::uint64_t kForeignSet = 8;
constexpr std::uint64_t kForeignSetFarOff = 32;

// What a foreign set starts behind for a user of `user_code_page` whose
// language's code page is `language_code_page`.
std::uint64_t ForeignSetPrior(CodePageId user_code_page,
                              CodePageId language_code_page) {
  for (CodePageId code_page : {user_code_page, language_code_page}) {
    const CharacterSet* set = FindCharacterSet(code_page);
    if (set != nullptr && set->reading == ByteReading::kMultiByte)
      return kForeignSetFarOff;
  }
  return kForeignSet;
}

// A row read by the same bytes as an earlier one (EUC-JP under both its
// numbers), or null.
const CharacterSet* SameBytesAsEarlier(const CharacterSet& row) {
  for (const CharacterSet& set : CharacterSets()) {
    if (&set == &row) return nullptr;
    if (set.reading == row.reading && set.classes == row.classes &&
        set.multi_byte == row.multi_byte)
      return &set;
  }
  return nullptr;
}

// How far into the text the decision reads with more than the likeliest
// reading (and the user's code page when it is about as likely): what a
// text has not shown by then it rarely shows.
constexpr std::size_t kFarIntoText = 1024 * 1024;

// A reading this far behind the best is out of the running.
bool OutOfRunning(std::uint64_t cost, std::uint64_t best) {
  return cost > 2 * best + 64;
}

}  // namespace

CodePageId DecideEncoding(std::string_view text, CodePageId settled,
                          CodePageId user_code_page,
                          CodePageId language_code_page,
                          const CodePageCheck& check) {
  if (settled != kUndecided) return settled;
  std::vector<TextReading> readings;
  const std::uint64_t foreign =
      ForeignSetPrior(user_code_page, language_code_page);
  // Every set known by its bytes is a candidate, in the order they win a
  // tie: the user's code page, their language's, the sets of Unix beside
  // it, then the registry's rows.
  // What the user's settings say weighs as a prior: their own sets, the
  // sets of Unix beside their language's and the sets every text is tried
  // in start at nothing, every other set a little behind.
  const auto add = [&](CodePageId code_page) {
    for (const TextReading& reading : readings)
      if (reading.CodePage() == code_page) return;
    const CharacterSet* set = FindCharacterSet(code_page);
    // A locale that names no language speaks for its own code page and
    // UTF-8 alone.
    const bool own =
        code_page == user_code_page || code_page == kCodePageUtf8 ||
        (language_code_page != kUndecided &&
         (code_page == language_code_page ||
          (set != nullptr &&
           (set->tried_for_every_text || set->beside == language_code_page))));
    readings.emplace_back(
        code_page,
        code_page != user_code_page && code_page != language_code_page,
        own ? 0 : foreign);
  };
  for (CodePageId code_page : {user_code_page, language_code_page})
    if (code_page != kUndecided) add(code_page);
  if (language_code_page != kUndecided)
    for (const CharacterSet& set : CharacterSets())
      if (set.beside == language_code_page && TextReading::Knows(set.id))
        add(set.id);
  for (const CharacterSet& set : CharacterSets())
    if (TextReading::Knows(set.id) && SameBytesAsEarlier(set) == nullptr)
      add(set.id);
  bool above_ascii = false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t from = 0;  // Where the decision stopped looking.
  std::size_t piece_size = kFirstPieceSize;
  while (from < text.size() && readings.size() > 1) {
    const std::size_t end = PieceEnd(text, from, piece_size);
    piece_size = std::min(2 * piece_size, kPieceSize);
    if (AsciiRunEnd(bytes, from, end) == end) {
      for (TextReading& reading : readings)
        reading.PassAscii(bytes[from], bytes[end - 1]);
      from = end;
      continue;
    }
    above_ascii = true;
    // The sets the user's settings speak for are weighed among themselves,
    // as if no other were tried: none of them drops out for another's sake.
    std::uint64_t best = UINT64_MAX, best_own = UINT64_MAX;
    for (TextReading& reading : readings) {
      if (TextReading::Knows(reading.CodePage()))
        reading.Read(bytes, from, end);
      else
        reading.AddUnknownPiece(
            end - from,
            check.IsValidIn(reading.CodePage(), text.substr(from, end - from)));
      best = std::min(best, reading.Cost());
      if (reading.Prior() == 0) best_own = std::min(best_own, reading.Cost());
    }
    std::vector<TextReading> running;
    if (end >= kFarIntoText) {
      // Far into the text, the likeliest reading so far stays alone, with
      // the user's code page if it is about as likely.
      const TextReading* leader = &readings.front();
      for (const TextReading& reading : readings)
        if (reading.Cost() < leader->Cost()) leader = &reading;
      for (const TextReading& reading : readings)
        if (&reading == leader ||
            (reading.CodePage() == user_code_page &&
             reading.Cost() <= leader->Cost() + kClearlyBetter))
          running.push_back(reading);
    } else {
      for (const TextReading& reading : readings)
        if (!OutOfRunning(reading.Cost(),
                          reading.Prior() == 0 ? best_own : best))
          running.push_back(reading);
    }
    readings.swap(running);
    from = end;
  }
  // Pure ASCII: the user's code page, as always.
  if (!above_ascii) return user_code_page;
  // A set the user's settings do not name needs letters to show for it:
  // signs and punctuation alone are no evidence for it.
  // Under Japanese settings a text valid in code page 932 reads as it
  // always has: among the sets they speak for alone.
  bool valid_japanese = false;
  if (user_code_page == kCodePageShiftJis ||
      language_code_page == kCodePageShiftJis)
    for (const TextReading& reading : readings)
      valid_japanese =
          valid_japanese ||
          (reading.CodePage() == kCodePageShiftJis && reading.IsValid());
  const auto cost = [valid_japanese](const TextReading& reading) {
    return valid_japanese ? reading.CostAsBefore() : reading.Cost();
  };
  // Of two single-byte readings that cost the same from the same start,
  // the one whose pairs of letters its languages write more often.
  const auto likelier = [&cost](const TextReading& reading,
                                const TextReading& than) {
    if (cost(reading) != cost(than)) return cost(reading) < cost(than);
    return reading.Prior() == than.Prior() && reading.HasLetterPairs() &&
           than.HasLetterPairs() && reading.PairRarity() < than.PairRarity();
  };
  const TextReading* best = nullptr;
  for (const TextReading& reading : readings)
    if ((reading.Prior() == 0 || (!valid_japanese && reading.ReadsLetters())) &&
        (best == nullptr || likelier(reading, *best)))
      best = &reading;
  if (best == nullptr) return user_code_page;
  for (const TextReading& reading : readings)
    if (reading.CodePage() == user_code_page &&
        cost(reading) <= cost(*best) + kClearlyBetter)
      return user_code_page;
  // A reading that is no text either, costing more than one for each byte
  // looked at, is no evidence against the user's.
  const std::uint64_t text_cost =
      valid_japanese ? cost(*best) : best->TextCost() - best->Prior();
  return text_cost <= from ? best->CodePage() : user_code_page;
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
