#include "cmdline/Caption.h"

#include "cmdline/RunSettings.h"
#include "platform/Platform.h"
#include "text/ByteString.h"

namespace vosperin {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Where the name and the extension start, found with one walk over `path`
// that passes over each double-byte character without looking at it.
struct PathMarks {
  std::size_t name_start = 0;
  std::size_t extension_start = kNone;
};

PathMarks ScanPath(std::string_view path, Texts& texts) {
  const bool slash_separates = texts.SlashSeparatesFolders();
  PathMarks marks;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    // Where "/" separates folders it does so wherever it stands, as the
    // system reads the path: no double-byte set has it as a second byte.
    if (texts.IsLeadByte(c) &&
        !(slash_separates && i + 1 < path.size() && path[i + 1] == '/')) {
      ++i;
      continue;
    }
    if (c == '\\' || c == ':' || (c == '/' && slash_separates)) {
      marks.name_start = i + 1;
      marks.extension_start = kNone;
    } else if (c == '.') {
      marks.extension_start = i;
    }
  }
  return marks;
}

}  // namespace

std::string NamePart(std::string_view path, Texts& texts) {
  return CutToBytes(path.substr(ScanPath(path, texts).name_start), kMaxPathPart,
                    texts);
}

std::string ExtensionPart(std::string_view path, Texts& texts) {
  const PathMarks marks = ScanPath(path, texts);
  if (marks.extension_start == kNone) return std::string();
  return CutToBytes(path.substr(marks.extension_start), kMaxPathPart, texts);
}

void DeriveTitle(RunSettings& settings, Texts& texts) {
  if (!settings.BoxTitle.empty()) return;
  const std::string_view path = settings.TextFileName;
  switch (settings.TitleSource) {
    case kTitleFromNameWithoutExtension: {
      const PathMarks marks = ScanPath(path, texts);
      const std::size_t end =
          marks.extension_start == kNone ? path.size() : marks.extension_start;
      settings.BoxTitle =
          CutToBytes(path.substr(marks.name_start, end - marks.name_start),
                     kMaxPathPart, texts);
      break;
    }
    case kTitleFromNameWithExtension:
      settings.BoxTitle = NamePart(path, texts);
      break;
    default:
      settings.BoxTitle = settings.TextFileName;
      break;
  }
}

}  // namespace vosperin
