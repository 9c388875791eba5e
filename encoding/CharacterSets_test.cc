#include "encoding/CharacterSets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vosperin {
namespace {

// Calls `each` with every word of `words`, the words between spaces.
template <typename Each>
void ForEachWord(std::string_view words, const Each& each) {
  std::size_t from = 0;
  while (from < words.size()) {
    std::size_t end = words.find(' ', from);
    if (end == std::string_view::npos) end = words.size();
    if (end > from) each(words.substr(from, end - from));
    from = end + 1;
  }
}

// A language listed by two rows would be served by the first alone, and a
// Unix set beside a code page that serves no language never tried.
TEST(CharacterSetsTest, EachLanguageHasOneCodePageAndEachUnixSetOneToStandBy) {
  std::map<std::string, CodePageId> served;
  for (const CharacterSet& set : CharacterSets()) {
    ForEachWord(set.languages, [&](std::string_view language) {
      const auto [at, added] = served.emplace(language, set.id);
      EXPECT_TRUE(added) << language << " by " << at->second << " and "
                         << set.id;
    });
    if (set.beside == kUndecided) continue;
    const CharacterSet* windows = FindCharacterSet(set.beside);
    ASSERT_NE(windows, nullptr) << set.id << " beside " << set.beside;
    EXPECT_FALSE(windows->languages.empty())
        << set.id << " beside " << set.beside;
  }
}

// Every name a row lists reads back as that row, or, where an earlier row
// has it too, as a row read the same way (EUC-JP, which Windows numbers
// twice): a name two different sets share would read as the wrong one.
TEST(CharacterSetsTest, EachNameReadsAsTheSetThatListsIt) {
  for (const CharacterSet& set : CharacterSets()) {
    std::string names(set.name);
    names += ' ';
    names += set.other_names;
    ForEachWord(names, [&](std::string_view name) {
      const CharacterSet* read = FindCharacterSet(CodePageNamed(name));
      ASSERT_NE(read, nullptr) << name;
      if (read->id == set.id) return;
      EXPECT_EQ(read->reading, set.reading) << name;
      EXPECT_EQ(read->multi_byte, set.multi_byte) << name;
      EXPECT_EQ(read->classes, set.classes) << name;
    });
  }
}

// Each row has what its reading reads by; and a character of more than one
// byte ends in bytes of 0x40 and above, after which the decision never
// cuts a text into pieces.
TEST(CharacterSetsTest, EachReadingHasWhatItReadsBy) {
  for (const CharacterSet& set : CharacterSets()) {
    EXPECT_EQ(set.classes != nullptr, set.reading == ByteReading::kSingleByte)
        << set.id;
    EXPECT_EQ(set.multi_byte != nullptr, set.reading == ByteReading::kMultiByte)
        << set.id;
    if (set.multi_byte == nullptr) continue;
    const MultiByteRule& rule = *set.multi_byte;
    EXPECT_NE(rule.pair, nullptr) << set.id;
    for (unsigned byte = 0; byte < 0x40; ++byte) {
      EXPECT_FALSE(rule.trail.Has(byte)) << set.id << " trail " << byte;
      for (const ShiftByte& shift : rule.shifts)
        EXPECT_FALSE(shift.length > 1 && shift.following.Has(byte))
            << set.id << " after " << unsigned{shift.byte} << ": " << byte;
    }
    for (unsigned byte = 0; byte < 0x80; ++byte)
      EXPECT_FALSE(rule.lead.Has(byte) || rule.single.Has(byte))
          << set.id << " ASCII " << byte;
  }
}

// What the Linux layer and the fake ask: a lead byte starts a pair in
// Shift_JIS, a shift byte its character in EUC-JP; UTF-8 and a
// single-byte set have none.
TEST(CharacterSetsTest, LeadBytesAreThoseThatStartALongerCharacter) {
  const struct {
    CodePageId code_page;
    unsigned char byte;
    bool lead;
  } cases[] = {
      {kCodePageShiftJis, 0x81, true},
      {kCodePageShiftJis, 0x9F, true},
      {kCodePageShiftJis, 0xA1, false},  // A half-width kana alone.
      {kCodePageShiftJis, 0xE0, true},
      {kCodePageShiftJis, 0xFD, false},
      {kCodePageEucJp, 0x8E, true},
      {kCodePageEucJp, 0x8F, true},
      {kCodePageEucJp, 0xA1, true},
      {kCodePageEucJp, 0x80, false},
      {kCodePageGbk, 0x80, false},  // The euro sign.
      {kCodePageGbk, 0x81, true},
      {kCodePageUtf8, 0xC3, false},
      {1252, 0x81, false},
      {0xFFFF, 0x81, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsLeadByteIn(c.code_page, c.byte), c.lead)
        << c.code_page << " " << unsigned{c.byte};
}

}  // namespace
}  // namespace vosperin
