#include "cmdline/Caption.h"

#include <gtest/gtest.h>

#include "cmdline/RunSettings.h"
#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

// Source 2 has no field, because the path itself is then the expected caption.
struct CaptionCase {
  std::string path;
  std::string without_extension;  // Source 0.
  std::string with_extension;     // Source 1.
};

const CaptionCase kCaptionCases[] = {
    {"C:\\docs\\readme.txt", "readme", "readme.txt"},
    {"archive.tar.gz", "archive.tar", "archive.tar.gz"},
    {".profile", "", ".profile"},             // The extension is the name.
    {"dir.old\\readme", "readme", "readme"},  // No extension after "\".
    {"a:b.txt", "b", "b.txt"},
    {"docs/readme.txt", "docs/readme",
     "docs/readme.txt"},  // "/" is no separator on Windows.
    {"readme.", "readme", "readme."},
    {"dir\\", "", ""},
    {"", "", ""},
    // 0x5C as the second byte of a double-byte character does not separate.
    {"\x95\x5C.txt", "\x95\x5C", "\x95\x5C.txt"},
    {"a\\\x83\x5C\x83\x5C.txt", "\x83\x5C\x83\x5C", "\x83\x5C\x83\x5C.txt"},
    // Nor does a second byte that is "." or ":".
    {"\x81:b", "\x81:b", "\x81:b"},
};

// Where "/" separates folders (Linux), it does so as "\\" does.
const CaptionCase kSlashCaptionCases[] = {
    {"/tmp/reports/q3.txt", "q3", "q3.txt"},
    {"./--help", "--help", "--help"},
    {"docs/readme.txt", "readme", "readme.txt"},
    {"dir.old/readme", "readme", "readme"},  // No extension after "/".
    {"dir/", "", ""},
    {"a\\b/c.d\\e.txt", "e", "e.txt"},  // "\\" and ":" still separate.
    {"a/b:c.txt", "c", "c.txt"},
    // A lead byte before "/" does not hide it: "/" is never a second byte.
    {"cap/\x81/x.txt", "x", "x.txt"},
    // A second byte 0x5C still does not separate.
    {"d/\x95\x5C.txt", "\x95\x5C", "\x95\x5C.txt"},
};

// Begin and end pointers let two arrays of different lengths go through the same loop.
TEST(CaptionTest, DerivesTheCaptionFromTheFileName) {
  const struct {
    const char* platform;
    bool slash_separates;
    const CaptionCase* begin;
    const CaptionCase* end;
  } tables[] = {
      {"Windows", false, std::begin(kCaptionCases), std::end(kCaptionCases)},
      {"Linux", true, std::begin(kSlashCaptionCases),
       std::end(kSlashCaptionCases)},
  };
  for (const auto& table : tables) {
    for (const CaptionCase* c = table.begin; c != table.end; ++c) {
      for (std::uint16_t source : {0, 1, 2}) {
        // Settings must be new for each source: DeriveTitle leaves a filled BoxTitle alone, so a
        // caption from the source before would stay.
        FakePlatform platform;
        platform.slash_separates = table.slash_separates;
        RunSettings settings;
        settings.TextFileName = c->path;
        settings.TitleSource = source;
        DeriveTitle(settings, platform);
        const std::string expected = source == 0   ? c->without_extension
                                     : source == 1 ? c->with_extension
                                                   : c->path;
        EXPECT_EQ(settings.BoxTitle, expected)
            << table.platform << " path: " << c->path << ", source " << source;
      }
    }
  }
}

// With code_page_932 off, 0x95 is an ordinary byte and the backslash after it separates, so the
// name starts at 2. Taken as a lead byte, 0x95 would hide the backslash and the whole text would
// be the name.
TEST(CaptionTest, WithoutLeadBytesEveryByteIsLookedAt) {
  FakePlatform platform;
  platform.code_page_932 = false;
  EXPECT_EQ(NamePart("\x95\\b.txt", platform), "b.txt");
  EXPECT_EQ(ExtensionPart("\x95\\b.txt", platform), ".txt");
}

// The path would give a caption other than "Mine" under each source, so an overwrite would show.
TEST(CaptionTest, AGivenCaptionIsNeverReplaced) {
  for (std::uint16_t source : {0, 1, 2}) {
    FakePlatform platform;
    RunSettings settings;
    settings.TextFileName = "C:\\docs\\readme.txt";
    settings.BoxTitle = "Mine";
    settings.TitleSource = source;
    DeriveTitle(settings, platform);
    EXPECT_EQ(settings.BoxTitle, "Mine");
  }
}

TEST(CaptionTest, PartsAreCutAt255BytesWithoutSplittingACharacter) {
  FakePlatform platform;
  const std::string long_name = std::string(300, 'n') + ".txt";
  // The cut counts from the start of the name, not of the path, and here it removes the extension
  // too, as the name has 304 bytes.
  EXPECT_EQ(NamePart("dir\\" + long_name, platform), long_name.substr(0, 255));
  // The dot counts towards the limit, which leaves room for 254 letters.
  EXPECT_EQ(ExtensionPart("a." + std::string(300, 'e'), platform),
            "." + std::string(254, 'e'));

  // 254 ASCII bytes and then a double-byte character: the cut leaves it out.
  const std::string split = std::string(254, 'n') + "\x82\xA0" + "tail";
  // Keeping 255 bytes would end the name on 0x82, half a character.
  EXPECT_EQ(NamePart(split, platform), std::string(254, 'n'));

  // TitleSource keeps its default. The name gives 255 letters with or without its extension, while
  // the uncut path would fail the check.
  RunSettings settings;
  settings.TextFileName = std::string(300, 'n') + ".txt";
  DeriveTitle(settings, platform);
  EXPECT_EQ(settings.BoxTitle, std::string(255, 'n'));
}

}  // namespace
}  // namespace vosperin
