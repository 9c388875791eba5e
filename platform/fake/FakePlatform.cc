#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cstring>

namespace vosperin {

const std::vector<std::string>& FakePlatform::Arguments() { return arguments; }

bool FakePlatform::IsLeadByte(unsigned char byte) {
  return code_page_932 &&
         ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

EntryKind FakePlatform::FindFirstEntry(const std::string& name) {
  searches.push_back(name);
  const auto found = files.find(name);
  return found == files.end() ? EntryKind::kNone : found->second.kind;
}

SystemError FakePlatform::OpenTextFile(const std::string& name,
                                       FileHandle* handle) {
  opened.push_back(name);
  const auto found = files.find(name);
  if (found == files.end()) return kErrorFileNotFound;
  if (found->second.open_error != kNoError) return found->second.open_error;
  *handle = next_handle_++;
  handles_[*handle] = {&found->second, 0, false};
  ++open_handles;
  return kNoError;
}

std::uint64_t FakePlatform::TextFileSize(FileHandle handle) {
  const FakeFile& file = *handles_.at(handle).file;
  return file.reported_size.value_or(file.contents.size());
}

SystemError FakePlatform::ReadBlock(FileHandle handle, char* buffer,
                                    std::size_t size, std::size_t* bytes_read) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return kErrorInvalidHandle;
  OpenFile& open = found->second;
  ++blocks_read;
  if (open.file->read_error != kNoError && !open.failed_once) {
    open.failed_once = true;
    return open.file->read_error;
  }
  const std::size_t count =
      std::min(size, open.file->contents.size() - open.position);
  std::memcpy(buffer, open.file->contents.data() + open.position, count);
  open.position += count;
  *bytes_read = count;
  return kNoError;
}

SystemError FakePlatform::CloseTextFile(FileHandle handle) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return kErrorInvalidHandle;
  const SystemError error = found->second.file->close_error;
  handles_.erase(found);
  --open_handles;
  return error;
}

}  // namespace vosperin
