// The class tables of the single-byte sets, shared with Linux, said again by
// Windows' own converter: each byte above ASCII read with
// MultiByteToWideChar and the character's type as GetStringTypeW gives it.
// A table one byte short or long gives every byte after the slip its
// neighbour's class, and fails here as it fails against iconv on Linux.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <string>

#include "encoding/CharacterSets.h"

namespace vosperin {
namespace {

// What Windows reads `byte` as in `code_page`: false where it is no
// character there.
bool ReadByWindows(CodePageId code_page, unsigned char byte, wchar_t* c) {
  const char in = static_cast<char>(byte);
  return MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, &in, 1, c, 1) ==
         1;
}

bool InRange(wchar_t c, unsigned first, unsigned last) {
  return c >= first && c <= last;
}

// The class a byte read as `c` has, from its script (by block) and what
// Windows says of its type: only the classes that tell letters of one
// script and case from the rest, which is what a slip changes.
char ClassOf(wchar_t c) {
  WORD type1 = 0;
  WORD type3 = 0;
  GetStringTypeW(CT_CTYPE1, &c, 1, &type1);
  GetStringTypeW(CT_CTYPE3, &c, 1, &type3);
  // No character, a C1 control, or one a code page leaves to the user.
  if (InRange(c, 0x80, 0x9F) || InRange(c, 0xE000, 0xF8FF)) return 'x';
  if ((type3 & C3_NONSPACING) != 0 && (type1 & C1_ALPHA) == 0) return 'm';
  // A sign of some kind; a spacing accent (ˆ ˇ) and Arabic's stretch (ـ),
  // letters of no sound, are signs in the tables too.
  if ((type1 & C1_ALPHA) == 0 || InRange(c, 0x02B0, 0x02FF) || c == 0x0640)
    return '-';
  const bool upper = (type1 & C1_UPPER) != 0;
  if (InRange(c, 0x0400, 0x04FF)) return upper ? 'C' : 'c';
  if (InRange(c, 0x0370, 0x03FF)) return upper ? 'G' : 'g';
  if (InRange(c, 0x00C0, 0x024F) || InRange(c, 0x1E00, 0x1EFF) || c == 0xAA ||
      c == 0xB5 || c == 0xBA)
    return upper ? 'L' : 'l';
  return 'o';
}

// The table's class in the same terms: its signs are one kind here.
char TableClass(char c) { return c == 'p' || c == 's' ? '-' : c; }

// Where Windows' code page has another character than the one Linux's
// iconv gives the byte (and the table follows iconv): 21866 is KOI8-RU
// there, with ў and Ў where KOI8-U has box lines, and 1255 has a Hebrew
// point that iconv's leaves out.
bool WindowsReadsItOtherwise(CodePageId code_page, unsigned byte) {
  return (code_page == 21866 && (byte == 0xAE || byte == 0xBE)) ||
         (code_page == 1255 && byte == 0xCA);
}

TEST(CodePageTablesTest, EachSingleByteTableSaysWhatWindowsReadsEachByteAs) {
  std::size_t tables = 0;
  for (const CharacterSet& set : CharacterSets()) {
    if (set.reading != ByteReading::kSingleByte) continue;
    if (!IsValidCodePage(set.id)) continue;  // Not installed here.
    ++tables;
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
      if (WindowsReadsItOtherwise(set.id, byte)) continue;
      wchar_t c = 0;
      const char expected = ReadByWindows(set.id, byte, &c) ? ClassOf(c) : 'x';
      EXPECT_EQ(TableClass(set.classes[byte - 0x80]), expected)
          << "code page " << set.id << " byte 0x" << std::hex << byte << ", U+"
          << static_cast<unsigned>(c);
    }
  }
  EXPECT_GT(tables, 0u);
}

}  // namespace
}  // namespace vosperin
