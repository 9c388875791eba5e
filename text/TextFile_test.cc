#include "text/TextFile.h"

#include <gtest/gtest.h>

#include "errors/Errors.h"
#include "platform/fake/FakePlatform.h"

namespace vosperin {
namespace {

using namespace std::string_literals;

struct JoinCase {
  std::string contents;
  std::string text;
};

const JoinCase kJoinCases[] = {
    {"A\r\nB\r\n", "A\r\nB\r\n"},
    {"A\r\nB", "A\r\nB\r\n"},
    {"A\rB", "A\r\nB\r\n"},
    {"A\nB\n", "A\nB\n\r\n"},  // LF alone does not end a line.
    {"A\r\r\nB", "A\r\n\r\nB\r\n"},
    {"A\r\n\r\n", "A\r\n\r\n"},
    {"\r\n", "\r\n"},
    {"\r", "\r\n"},
    {"A\n\rB", "A\n\r\nB\r\n"},    // LF CR: the LF stays in the line.
    {"A\r\n\nB", "A\r\n\nB\r\n"},  // Only one LF is passed over.
    {"", ""},
    {"\x1A"
     "A",
     ""},  // Ctrl-Z first: nothing.
    {"A\x1A"
     "B",
     "A\r\n"},
    {"A\r\n\x1A\r\nB", "A\r\n"},
    {"A\r\x1A", "A\r\n"},
    {"A\0B\r\n"s, "A\0B\r\n"s},  // NUL is an ordinary byte here.
    {"\x82\xA0\r\n\x83\x5C", "\x82\xA0\r\n\x83\x5C\r\n"},
};

TEST(ReadTextFileTest, JoinsLinesWithCrLf) {
  for (const JoinCase& c : kJoinCases) {
    FakePlatform platform;
    platform.files["t.txt"].contents = c.contents;
    EXPECT_EQ(ReadTextFile("t.txt", platform).bytes, c.text)
        << "contents: " << testing::PrintToString(c.contents);
    EXPECT_EQ(platform.open_handles, 0);
  }
}

TEST(ReadTextFileTest, LineEndsAcrossBlockBoundaries) {
  // Put the CR as the last byte of a block and the LF as the first of the
  // next, and the same for a line much longer than a block.
  for (std::size_t before : {kReadBlockSize - 1, kReadBlockSize,
                             kReadBlockSize + 1, std::size_t{1000}}) {
    FakePlatform platform;
    const std::string line(before, 'x');
    platform.files["t.txt"].contents = line + "\r\n" + "y";
    EXPECT_EQ(ReadTextFile("t.txt", platform).bytes, line + "\r\ny\r\n")
        << "line of " << before << " bytes";
  }
}

TEST(ReadTextFileTest, ReadsNoBlockAfterCtrlZ) {
  FakePlatform platform;
  platform.files["t.txt"].contents =
      "A\x1A" + std::string(10 * kReadBlockSize, 'B');
  EXPECT_EQ(ReadTextFile("t.txt", platform).bytes, "A\r\n");
  EXPECT_EQ(platform.blocks_read, 1);
}

TEST(ReadTextFileTest, TakesLinearTimeOnLargeFiles) {
  FakePlatform platform;
  std::string contents;
  for (int i = 0; i < 200000; ++i) contents += "line\r\n";
  platform.files["big.txt"].contents = contents;
  EXPECT_EQ(ReadTextFile("big.txt", platform).bytes, contents);
}

TEST(ReadTextFileTest, FileSizeIsOnlyAHint) {
  // Lone CRs make the text longer than the file; the Ctrl-Z cuts it short.
  const std::string contents =
      std::string(3000, 'a') + "\r" + std::string(3000, 'b') + "\x1A" + "c";
  const std::string text =
      std::string(3000, 'a') + "\r\n" + std::string(3000, 'b') + "\r\n";
  const struct {
    const char* what;
    std::uint64_t size;
  } cases[] = {
      {"the system cannot tell (a pipe)", 0},
      {"the file grew since it was measured", 10},
      {"the file as it is", contents.size()},
      {"the file shrank since it was measured", 1000000},
      {"more than memory can hold", UINT64_MAX},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.files["t.txt"].contents = contents;
    platform.files["t.txt"].reported_size = c.size;
    const std::string read = ReadTextFile("t.txt", platform).bytes;
    EXPECT_EQ(read, text) << c.what;
    // The text is kept while the box is open: no room for a size that
    // was not there.
    EXPECT_LT(read.capacity(), 2 * text.size()) << c.what;
  }
}

TEST(ReadTextFileTest, FailuresRaiseInOutErrorWithTheSystemCode) {
  const struct {
    const char* what;
    FakeFile file;
    SystemError code;
  } cases[] = {
      {"open refused (sharing)",
       {EntryKind::kFile, "A", kErrorSharingViolation, 0, 0},
       kErrorSharingViolation},
      {"read fails", {EntryKind::kFile, "A", 0, 23, 0}, 23},
      {"close fails",
       {EntryKind::kFile, "A", 0, 0, kErrorInvalidHandle},
       kErrorInvalidHandle},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.files["t.txt"] = c.file;
    try {
      ReadTextFile("t.txt", platform);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Code(), c.code) << c.what;
    }
    // Whatever failed, the file is not left open.
    EXPECT_EQ(platform.open_handles, 0) << c.what;
  }
}

TEST(ReadTextFileTest, FileGoneAfterThePresenceTest) {
  FakePlatform platform;
  platform.files["t.txt"].contents = "A";
  ASSERT_TRUE(FileIsPresent("t.txt", platform));
  platform.files.erase("t.txt");
  try {
    ReadTextFile("t.txt", platform);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), kErrorFileNotFound);
  }
}

TEST(FileIsPresentTest, OnlyFilesArePresent) {
  FakePlatform platform;
  platform.files["file"].kind = EntryKind::kFile;
  platform.files["dir"].kind = EntryKind::kDirectory;
  platform.files["dev"].kind = EntryKind::kDevice;
  EXPECT_TRUE(FileIsPresent("file", platform));
  EXPECT_FALSE(FileIsPresent("dir", platform));
  EXPECT_FALSE(FileIsPresent("dev", platform));
  EXPECT_FALSE(FileIsPresent("missing", platform));
}

}  // namespace
}  // namespace vosperin
