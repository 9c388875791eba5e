#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vosperin {
namespace {

// A scoped temporary folder for the tests that touch the real disk; the
// tests run with it as the current directory.
class TempFolder : public testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, base), 0u);
    // A name no other run holds, even one that left its folder behind.
    for (unsigned tries = 0;; ++tries) {
      folder_ = std::string(base) + "vosperin-win32-" +
                std::to_string(GetTickCount() + tries);
      if (CreateDirectoryA(folder_.c_str(), nullptr)) break;
      // Only a name already taken leads to another try, with the next number; any other failure
      // leaves SetUp here instead of looping for ever.
      ASSERT_EQ(GetLastError(), DWORD{ERROR_ALREADY_EXISTS}) << folder_;
    }
    // Saved before the change, because TearDown must leave the folder before it can remove it.
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(folder_.c_str());
  }
  void TearDown() override {
    // Files go first: RemoveDirectoryA removes only empty folders, and that holds for the
    // temporary folder itself at the end.
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    for (const std::string& folder : folders_) RemoveDirectoryA(folder.c_str());
    // A process's current folder cannot be removed.
    SetCurrentDirectoryA(previous_);
    RemoveDirectoryA(folder_.c_str());
  }

  // Creates or replaces a file and registers it for TearDown. Inside the fixture this name hides
  // the Win32 function, which is why the call below is written with a leading `::`. The file is
  // opened without sharing, so it must be closed before the platform can open it.
  void WriteFile(const std::string& name, const std::string& contents) {
    const HANDLE file =
        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    DWORD written = 0;
    ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()),
                &written, nullptr);
    CloseHandle(file);
    files_.push_back(name);
  }
  void MakeFolder(const std::string& name) {
    ASSERT_TRUE(CreateDirectoryA(name.c_str(), nullptr)) << name;
    folders_.push_back(name);
  }

  std::string folder_;
  char previous_[MAX_PATH] = {};
  std::vector<std::string> files_, folders_;
  Win32Platform platform_{GetModuleHandleA(nullptr), {}};
};

TEST_F(TempFolder, FindFirstEntryTellsFilesFromFolders) {
  WriteFile("notes.txt", "x");
  MakeFolder("sub.dir");
  // Dated 1970, outside the DOS range: present all the same.
  WriteFile("old.txt", "x");
  // The right to write attributes is all that SetFileTime needs.
  const HANDLE old = CreateFileA("old.txt", FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  FILETIME epoch = {};
  epoch.dwHighDateTime = 0x019DB1DE;  // 1 January 1970.
  // A FILETIME counts steps of 100 nanoseconds from 1601; the two halves together make
  // 116444736000000000.
  epoch.dwLowDateTime = 0xD53E8000;
  // The null pointers leave the creation and access times alone; only the last write is dated
  // back.
  SetFileTime(old, nullptr, nullptr, &epoch);
  CloseHandle(old);

  const struct {
    const char* name;
    EntryKind kind;
  } cases[] = {
      {"notes.txt", EntryKind::kFile},
      {"NOTES.TXT", EntryKind::kFile},  // The file system ignores case.
      {"missing.txt", EntryKind::kNone},
      {"sub.dir", EntryKind::kDirectory},
      {"no*.txt", EntryKind::kFile},  // Wildcards match.
      {"sub*", EntryKind::kDirectory},
      {"*.none", EntryKind::kNone},
      {"old.txt", EntryKind::kFile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform_.FindFirstEntry(c.name), c.kind) << c.name;
}

TEST_F(TempFolder, ReadsInBlocksToTheEnd) {
  WriteFile("long.txt", std::string(200, 'a'));
  FileHandle handle = 0;
  ASSERT_EQ(platform_.OpenTextFile("long.txt", &handle), kNoError);
  char buffer[128];
  // Through a buffer of 128 bytes, the 200 bytes come as 128 and then 72. The third read finds the
  // end, which is reported as success with a size of 0, not as an error.
  std::size_t sizes[3] = {};
  for (std::size_t& size : sizes)
    ASSERT_EQ(platform_.ReadBlock(handle, buffer, sizeof buffer, &size),
              kNoError);
  EXPECT_EQ(sizes[0], 128u);
  EXPECT_EQ(sizes[1], 72u);
  EXPECT_EQ(sizes[2], 0u);
  EXPECT_EQ(platform_.CloseTextFile(handle), kNoError);
  // The handle is gone: closing it again is the system's error.
  EXPECT_EQ(platform_.CloseTextFile(handle), SystemError{ERROR_INVALID_HANDLE});
}

TEST_F(TempFolder, OpenSharesTheFileForWritingOnly) {
  WriteFile("held.txt", "x");
  // Two handles can coexist only when each one's access is allowed by the other's sharing. The
  // platform reads and shares writing: the first row fails because the other handle reads, the
  // third because the other handle does not share reading, and the second satisfies both sides.
  const struct {
    const char* comment;
    DWORD access, share;  // Of a handle already open on the file.
    SystemError error;
  } cases[] = {
      {"held for reading", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       ERROR_SHARING_VIOLATION},
      {"held for writing, others may read", GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE, kNoError},
      {"held for writing, others may only write", GENERIC_WRITE,
       FILE_SHARE_WRITE, ERROR_SHARING_VIOLATION},
  };
  for (const auto& c : cases) {
    const HANDLE other =
        CreateFileA("held.txt", c.access, c.share, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << c.comment;
    FileHandle handle = 0;
    EXPECT_EQ(platform_.OpenTextFile("held.txt", &handle), c.error)
        << c.comment;
    // After a failed open there is no handle to close.
    if (c.error == kNoError) platform_.CloseTextFile(handle);
    // Released in each round, so that the next row meets only its own handle.
    CloseHandle(other);
  }
}

TEST_F(TempFolder, OpenFailsWithTheSystemsCode) {
  const struct {
    const char* name;
    SystemError error;
  } cases[] = {
      {"missing.txt", ERROR_FILE_NOT_FOUND},
      {"no\\such\\folder.txt", ERROR_PATH_NOT_FOUND},
      {"*.txt", ERROR_INVALID_NAME},  // The search matched; the open won't.
  };
  // Gives "*.txt" something to match, so the error comes from the wildcard in the name and not
  // from an empty folder.
  WriteFile("there.txt", "x");
  for (const auto& c : cases) {
    FileHandle handle = 0;
    EXPECT_EQ(platform_.OpenTextFile(c.name, &handle), c.error) << c.name;
  }
}

TEST(ProgramFileTitleTest, NameAfterTheLastBackslashUpToTheFirstDot) {
  // The rows' lead bytes are those of code page 932, which Wine takes from
  // LC_ALL=ja_JP.UTF-8 (tests/wine/in-session.sh sets it).
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is not 932";
  // For "C:\a.b\My.Prog.exe" the part after the last backslash is "My.Prog.exe", and the cut at
  // its first dot leaves "My"; the dot in the folder's name plays no part. A path ending in a
  // backslash leaves nothing, hence the empty title.
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"C:\\Program Files\\Vosperin\\VOSPERIN.EXE", "Vosperin"},
      {"C:\\tools\\vosperin.exe", "vosperin"},
      {"C:\\a.b\\My.Prog.exe", "My"},
      {"vosperin.exe", "vosperin"},
      {"C:\\tools\\", ""},
      // 0x95 0x5C is one character: its 0x5C is no separator.
      {"C:\\x\\\x95\x5C.exe", "\x95\x5C"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramFileTitle(c.path), c.title) << c.path;
}

// Top-level windows of this thread, for the box's disabling of them.
class ThreadWindowsTest : public testing::Test {
 protected:
  // A popup without a parent is a top-level window, the kind that EnumThreadWindows visits. Each
  // one is recorded for TearDown and for telling these windows from others on the thread.
  HWND Make(bool visible, bool enabled) {
    const HWND window = CreateWindowExA(
        0, "STATIC", "", WS_POPUP | (visible ? WS_VISIBLE : 0), 0, 0, 10, 10,
        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    EnableWindow(window, enabled);
    windows_.push_back(window);
    return window;
  }
  void TearDown() override {
    // A test may have destroyed some of them already.
    for (HWND window : windows_)
      if (IsWindow(window)) DestroyWindow(window);
  }
  std::vector<HWND> windows_;
};

TEST_F(ThreadWindowsTest, DisablesOnlyVisibleEnabledOnesAndEnablesSurvivors) {
  const HWND shown = Make(true, true);
  // Stands for a window that goes away while a box is up: its handle stays in the returned list.
  const HWND closed_meanwhile = Make(true, true);
  const HWND hidden = Make(false, true);
  const HWND already_disabled = Make(true, false);

  std::vector<HWND> disabled = DisableThreadWindows();
  // Only the windows made here count; others of this thread are not ours.
  disabled.erase(std::remove_if(disabled.begin(), disabled.end(),
                                [&](HWND w) {
                                  return std::find(windows_.begin(),
                                                   windows_.end(),
                                                   w) == windows_.end();
                                }),
                 disabled.end());
  // Enumeration order is not the order of creation, so both lists are sorted and compared as sets.
  std::sort(disabled.begin(), disabled.end());
  std::vector<HWND> expected = {shown, closed_meanwhile};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(disabled, expected);
  EXPECT_FALSE(IsWindowEnabled(shown));
  EXPECT_TRUE(IsWindowEnabled(hidden));

  DestroyWindow(closed_meanwhile);
  // The list still holds the destroyed window's handle, which has to be passed over without
  // keeping `shown` from being enabled.
  EnableWindowsThatExist(disabled);
  EXPECT_TRUE(IsWindowEnabled(shown));
  // It was disabled beforehand and so never entered the list; enabling it here would change a
  // state that the box had not caused.
  EXPECT_FALSE(IsWindowEnabled(already_disabled));
}

}  // namespace
}  // namespace vosperin
