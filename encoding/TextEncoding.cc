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

// How much likelier than the user's own code page another reading must be
// to be shown instead: one odd pair of characters is no evidence.
constexpr std::uint64_t kClearlyBetter = 3;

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
  // The candidates in the order they win a tie.
  std::vector<CodePageId> candidates = {user_code_page, language_code_page};
  for (const CharacterSet& set : CharacterSets())
    if (set.tried_for_every_text) candidates.push_back(set.id);
  // The sets in which the language's texts were written on Unix too.
  for (const CharacterSet& set : CharacterSets())
    if (set.beside != kUndecided && set.beside == language_code_page)
      candidates.push_back(set.id);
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
