// Fuzzes NamePart, ExtensionPart and DeriveTitle. The first input byte picks
// the code page (bit 0: 932 or one without double-byte characters) and the
// caption source (the rest, modulo 3); the other bytes are the path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/Caption.h"
#include "cmdline/RunSettings.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"
#include "platform/fake/FakePlatform.h"

using namespace vosperin;
using namespace vosperin::fuzz;

namespace {

constexpr std::size_t kLimit = 255;

// Checks that `part` is the bytes of `path` from `start`, up to `end` or
// fewer when they are more than 255: a byte range of the input that starts
// and ends on a character boundary and is cut only as far as the limit
// needs.
void CheckRange(const char* what, std::string_view path, std::size_t start,
                std::size_t end, const std::string& part,
                const std::vector<bool>& starts, const std::string& shown) {
  const std::string detail = shown + "\n" + what + ": " + Printable(part) +
                             "\nexpected bytes " + std::to_string(start) +
                             " to " + std::to_string(end);
  FUZZ_CHECK(part.size() <= kLimit, "a path part holds at most 255 bytes",
             detail);
  FUZZ_CHECK(
      start + part.size() <= end && path.substr(start, part.size()) == part,
      "a path part is a byte range of the path", detail);
  FUZZ_CHECK(starts[start] && starts[start + part.size()],
             "a path part never splits a double-byte character", detail);
  FUZZ_CHECK(start + part.size() == end || part.size() + 1 >= kLimit,
             "a path part is cut only as far as the limit needs", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  FakePlatform platform;
  platform.code_page_932 = (data[0] & 1) != 0;
  const std::uint16_t source = static_cast<std::uint16_t>((data[0] >> 1) % 3);
  const std::string path(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string shown = "path: " + Printable(path) + "\ncode page 932: " +
                            std::to_string(platform.code_page_932) +
                            ", caption source " + std::to_string(source);

  // The separators and the dot, looked at only where a character starts.
  const std::vector<bool> starts =
      CharacterStarts(path, platform.code_page_932);
  std::size_t name_start = 0;
  std::size_t dot = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!starts[i]) continue;
    if (path[i] == '\\' || path[i] == ':') {
      name_start = i + 1;
      dot = std::string::npos;
    } else if (path[i] == '.') {
      dot = i;
    }
  }

  const std::string name = NamePart(path, platform);
  CheckRange("name", path, name_start, path.size(), name, starts, shown);
  const std::string extension = ExtensionPart(path, platform);
  if (dot == std::string::npos) {
    FUZZ_CHECK(extension.empty(),
               "no dot after the last separator, no extension",
               shown + "\nextension: " + Printable(extension));
  } else {
    CheckRange("extension", path, dot, path.size(), extension, starts, shown);
  }

  RunSettings settings;
  settings.TextFileName = path;
  settings.TitleSource = source;
  DeriveTitle(settings, platform);
  switch (source) {
    case kTitleFromNameWithoutExtension:
      CheckRange("caption", path, name_start,
                 dot == std::string::npos ? path.size() : dot,
                 settings.BoxTitle, starts, shown);
      break;
    case kTitleFromNameWithExtension:
      FUZZ_CHECK(settings.BoxTitle == name, "the caption is the name part",
                 shown + "\ncaption: " + Printable(settings.BoxTitle));
      break;
    default:
      FUZZ_CHECK(settings.BoxTitle == path, "the caption is the path as passed",
                 shown + "\ncaption: " + Printable(settings.BoxTitle));
      break;
  }

  // A caption the options gave is never replaced.
  settings.BoxTitle = "given";
  DeriveTitle(settings, platform);
  FUZZ_CHECK(settings.BoxTitle == "given", "a given caption stays", shown);
  return 0;
}
