/*
 * Answers the seam's file calls from a map in memory and its text calls from a table of code page
 * 932 strings, so that a test needs no real files. Searching and opening look a name up in the map
 * and record it whether or not it is there. Opening hands out a number that stands for the file
 * and a read position; reading moves that position on, and closing forgets the number. Error codes
 * stored with a file are returned at the matching step, which lets a test drive each failure path.
 */
#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "encoding/CharacterSets.h"

namespace vosperin {
namespace {

// In the order of MessageId, each with its readable text in a comment.
constexpr std::string_view kJapanese[] = {
    // Vosperin：起動時オプションが不正です。
    "Vosperin\x81"
    "F\x8BN\x93\xAE\x8E\x9E\x83I\x83v\x83V\x83\x87\x83\x93\x82"
    "\xAA\x95s\x90\xB3\x82\xC5\x82\xB7\x81"
    "B",
    // Vosperin：この ﾌｧｲﾙ が見つかりません。
    "Vosperin\x81"
    "F\x82\xB1\x82\xCC \xCC\xA7\xB2\xD9 \x82\xAA\x8C\xA9\x82\xC2"
    "\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
    "B",
    // Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。
    "Vosperin\x81"
    "F\xD2\xAF\xBE\xB0\xBC\xDE\xCE\xDE\xAF\xB8\xBD \x82\xF0\x8D"
    "\xEC\x90\xAC\x82\xB7\x82\xE9 \xD2\xD3\xD8 \x82\xAA\x91\xAB\x82\xE8\x82\xDC"
    "\x82\xB9\x82\xF1\x81"
    "B",
    // Vosperin：どの ﾎﾞﾀﾝ を押すか尋ねる画面も端末もありません。
    "Vosperin\x81"
    "F\x82\xC7\x82\xCC \xCE\xDE\xC0\xDD "
    "\x82\xF0\x89\x9F\x82\xB7\x82\xA9\x90q\x82\xCB\x82\xE9\x89\xE6\x96\xCA\x82"
    "\xE0\x92[\x96\x96\x82\xE0\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
    "B",
    // ｴﾗｰ
    "\xB4\xD7\xB0",
    // OK
    "OK",
    // %sがﾓｼﾞｭｰﾙ %s の\n%p で発生しました。\n%s%s\n
    "%s\x82\xAA\xD3\xBC\xDE\xAD\xB0\xD9 %s \x82\xCC\n%p \x82\xC5\x94\xAD\x90"
    "\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
    "B\n%s%s\n",
    // ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ
    "\xB1\xCC\xDF\xD8\xB9\xB0\xBC\xAE\xDD \xB4\xD7\xB0",
    // '%s' は整数ではありません
    "'%s' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82"
    "\xB9\x82\xF1",
    // ﾌｧｲﾙが見つかりません
    "\xCC\xA7\xB2\xD9\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9"
    "\x82\xF1",
    // 不正なﾌｧｲﾙ名です
    "\x95s\x90\xB3\x82\xC8\xCC\xA7\xB2\xD9\x96\xBC\x82\xC5\x82\xB7",
    // ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます
    "\xB5\xB0\xCC\xDF\xDD\x82\xB5\x82\xBD\xCC\xA7\xB2\xD9\x82\xAA\x91\xBD\x82"
    "\xB7\x82\xAC\x82\xDC\x82\xB7",
    // ﾌｧｲﾙへのｱｸｾｽが拒否されました
    "\xCC\xA7\xB2\xD9\x82\xD6\x82\xCC\xB1\xB8\xBE\xBD\x82\xAA\x8B\x91\x94\xDB"
    "\x82\xB3\x82\xEA\x82\xDC\x82\xB5\x82\xBD",
    // ﾌｧｲﾙの末尾以降を読み込みました
    "\xCC\xA7\xB2\xD9\x82\xCC\x96\x96\x94\xF6\x88\xC8\x8D~\x82\xF0\x93\xC7\x82"
    "\xDD\x8D\x9E\x82\xDD\x82\xDC\x82\xB5\x82\xBD",
    // ﾃﾞｨｽｸがいっぱいです
    "\xC3\xDE\xA8\xBD\xB8\x82\xAA\x82\xA2\x82\xC1\x82\xCF\x82\xA2\x82\xC5\x82"
    "\xB7",
    // 入力値が数値ではありません
    "\x93\xFC\x97\xCD\x92l\x82\xAA\x90\x94\x92l\x82\xC5\x82\xCD\x82\xA0\x82\xE8"
    "\x82\xDC\x82\xB9\x82\xF1",
    // I/O ｴﾗｰ (%d)
    "I/O \xB4\xD7\xB0 (%d)",
    // ﾒﾓﾘが足りません
    "\xD2\xD3\xD8\x82\xAA\x91\xAB\x82\xE8\x82\xDC\x82\xB9\x82\xF1",
    // ｴﾗｰ
    "\xB4\xD7\xB0",
    // 質問
    "\x8E\xBF\x96\xE2",
    // 警告
    "\x8Cx\x8D\x90",
    // 情報
    "\x8F\xEE\x95\xF1",
    // ｱｲｺﾝ
    "\xB1\xB2\xBA\xDD",
    // Vosperin：起動時オプションが不正です。 (no argument named)
    "Vosperin\x81"
    "F\x8BN\x93\xAE\x8E\x9E\x83I\x83v\x83V\x83\x87\x83\x93\x82"
    "\xAA\x95s\x90\xB3\x82\xC5\x82\xB7\x81"
    "B",
};
// Only the number of texts is checked here: two entries that changed places would still compile,
// and each id would get the other's words.
static_assert(std::size(kJapanese) == kMessageCount,
              "one Japanese text for every message");

}  // namespace

// `id` indexes the table unchecked, so it must be below kMessageCount. The view points at string
// literals and stays valid for the whole run.
std::string_view JapaneseText(MessageId id) { return kJapanese[id]; }

const std::vector<std::string>& FakeEnvironment::Arguments() {
  return arguments;
}

bool FakeTexts::IsLeadByte(unsigned char byte) {
  return code_page_932 && IsLeadByteIn(kCodePageShiftJis, byte);
}

// The name must equal a map key byte for byte; wildcards are not expanded.
EntryKind FakeFiles::FindFirstEntry(const std::string& name) {
  searches.push_back(name);
  const auto found = files.find(name);
  return found == files.end() ? EntryKind::kNone : found->second.kind;
}

SystemError FakeFiles::OpenTextFile(const std::string& name,
                                    FileHandle* handle) {
  opened.push_back(name);
  const auto found = files.find(name);
  if (found == files.end()) return kErrorFileNotFound;
  // On both error returns `*handle` is left as it was and no handle is counted as open.
  if (found->second.open_error != kNoError) return found->second.open_error;
  *handle = next_handle_++;
  // The entry points into `files` and copies nothing, so a test must not erase a file while it is
  // open. Adding others is harmless, since a std::map keeps its elements in place.
  handles_[*handle] = {&found->second, 0, false};
  ++open_handles;
  return kNoError;
}

std::uint64_t FakeFiles::TextFileSize(FileHandle handle) {
  const FakeFile& file = *handles_.at(handle).file;
  // A reported size of 0 counts as given: with 10 bytes of contents it still answers 0, as for a
  // pipe. A handle that is not open makes at() throw.
  return file.reported_size.value_or(file.contents.size());
}

SystemError FakeFiles::ReadBlock(FileHandle handle, char* buffer,
                                 std::size_t size, std::size_t* bytes_read) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return kErrorInvalidHandle;
  OpenFile& open = found->second;
  // Counts failed reads and the empty one at the end too, but not reads on an unknown handle.
  ++blocks_read;
  // The failure comes once per opening and leaves the position alone, so a further read starts at
  // the first byte.
  if (open.file->read_error != kNoError && !open.failed_once) {
    open.failed_once = true;
    return open.file->read_error;
  }
  // The position never passes the end, so the subtraction cannot wrap. Ten bytes read in blocks of
  // 4 give 4, 4, 2 and then 0, the end of the file.
  const std::size_t count =
      std::min(size, open.file->contents.size() - open.position);
  std::memcpy(buffer, open.file->contents.data() + open.position, count);
  open.position += count;
  *bytes_read = count;
  return kNoError;
}

CodePageId FakeFiles::TextCodePage(FileHandle handle) {
  return handles_.at(handle).file->code_page;
}

SystemError FakeFiles::CloseTextFile(FileHandle handle) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return kErrorInvalidHandle;
  // Taken before the erase, which invalidates `found`. The handle is gone even when an error is
  // returned, so closing it again gives kErrorInvalidHandle.
  const SystemError error = found->second.file->close_error;
  handles_.erase(found);
  --open_handles;
  return error;
}

}  // namespace vosperin
