#include "platform/linux/terminal/KeyDecoding.h"

#include <gtest/gtest.h>

#include <optional>

namespace vosperin {
namespace {

constexpr ReadKey kEscape = {kEscapeKey, false};
constexpr ReadKey kLeft = {0404, true};    // KEY_LEFT
constexpr ReadKey kResize = {0632, true};  // KEY_RESIZE
ReadKey Char(wchar_t c) { return {static_cast<wint_t>(c), false}; }

struct DecodeCase {
  const char* what;
  ReadKey first;
  std::optional<ReadKey> next;
  ReadKey key;  // What the box acts on.
  bool alt;
  bool took_next;
};

const DecodeCase kDecodeCases[] = {
    // Alt with a letter comes as Escape and the letter: the letter, with
    // Alt, whatever its case.
    {"Alt+N", kEscape, Char(L'n'), Char(L'n'), true, true},
    {"Alt+Shift+C", kEscape, Char(L'C'), Char(L'C'), true, true},
    {"Alt+digit", kEscape, Char(L'1'), Char(L'1'), true, true},
    {"Alt+Space", kEscape, Char(L' '), Char(L' '), true, true},
    // Escape alone, with nothing behind it, stays Escape.
    {"Escape alone", kEscape, std::nullopt, kEscape, false, false},
    // Escape before a key that is no printable character: Escape, and
    // that key comes next on its own.
    {"Escape, Escape", kEscape, kEscape, kEscape, false, false},
    {"Escape, Enter", kEscape, Char(L'\r'), kEscape, false, false},
    {"Escape, Tab", kEscape, Char(L'\t'), kEscape, false, false},
    {"Escape, Left", kEscape, kLeft, kEscape, false, false},
    {"Escape, resize", kEscape, kResize, kEscape, false, false},
    // Any other key is itself; the key behind it is its own.
    {"N", Char(L'n'), std::nullopt, Char(L'n'), false, false},
    {"N, then N", Char(L'n'), Char(L'n'), Char(L'n'), false, false},
    {"Left", kLeft, std::nullopt, kLeft, false, false},
    // A function key whose code would be Escape's is no Escape.
    {"function key 27",
     {kEscapeKey, true},
     Char(L'n'),
     {kEscapeKey, true},
     false,
     false},
};

TEST(KeyDecodingTest, DecodesEachCase) {
  for (const DecodeCase& row : kDecodeCases) {
    const BoxKey key = DecodeKey(row.first, row.next);
    EXPECT_EQ(key.key.code, row.key.code) << row.what;
    EXPECT_EQ(key.key.function, row.key.function) << row.what;
    EXPECT_EQ(key.alt, row.alt) << row.what;
    EXPECT_EQ(key.took_next, row.took_next) << row.what;
  }
}

TEST(KeyDecodingTest, OnlyEscapeLooksAtTheNextKey) {
  EXPECT_TRUE(MayStartAltKey(kEscape));
  EXPECT_FALSE(MayStartAltKey(Char(L'n')));
  EXPECT_FALSE(MayStartAltKey(kLeft));
  EXPECT_FALSE(MayStartAltKey({kEscapeKey, true}));
}

}  // namespace
}  // namespace vosperin
