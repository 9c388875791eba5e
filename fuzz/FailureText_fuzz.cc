// Fuzzes the failure report's text: the program file's name, where the
// program is loaded and raised the error, the error's kind and its text or
// code all come from the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "errors/Errors.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"
#include "platform/fake/FakePlatform.h"
#include "ui/ErrorReports.h"
#include "ui/Messages.h"

using namespace vosperin;
using namespace vosperin::fuzz;

namespace {

// The fixed pieces of the report, in code page 932.
// がﾓｼﾞｭｰﾙ and a space
constexpr std::string_view kAfterKind = "\x82\xAA\xD3\xBC\xDE\xAD\xB0\xD9 ";
// a space, の and a line break
constexpr std::string_view kAfterModule = " \x82\xCC\n";
// a space, で発生しました。 and a line break
constexpr std::string_view kAfterPosition =
    " \x82\xC5\x94\xAD\x90\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
    "B\n";
// ' は整数ではありません, after the refused text
constexpr std::string_view kNotAnInteger =
    "' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82"
    "\xB9\x82\xF1";

// The longest start of `bytes` of at most `limit` bytes that ends where a
// character ends.
std::string_view CutAtCharacter(std::string_view bytes, std::size_t limit,
                                bool double_byte) {
  if (bytes.size() <= limit) return bytes;
  const std::vector<bool> starts = CharacterStarts(bytes, double_byte);
  while (!starts[limit]) --limit;
  return bytes.substr(0, limit);
}

std::string ModuleNameOf(std::string_view file_name, bool double_byte) {
  const std::string_view path = CutAtCharacter(file_name, 256, double_byte);
  const std::vector<bool> starts = CharacterStarts(path, double_byte);
  std::size_t name_start = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (starts[i] && path[i] == '\\') name_start = i + 1;
  return std::string(CutAtCharacter(path.substr(name_start), 63, double_byte));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzedDataProvider input(data, size);
  FakePlatform platform;
  platform.code_page_932 = input.ConsumeBool();
  platform.module_file_name = input.ConsumeRandomLengthString(400);
  platform.module_base = input.ConsumeIntegral<std::uintptr_t>();
  const std::uintptr_t address = input.ConsumeIntegral<std::uintptr_t>();
  const bool convert = input.ConsumeBool();

  std::unique_ptr<Exception> error;
  std::string message;
  if (convert) {
    const std::string text = input.ConsumeRemainingBytesAsString();
    error = std::make_unique<EConvertError>(text, address);
    message = "'" + text + std::string(kNotAnInteger);
  } else {
    const SystemError code = input.ConsumeIntegral<SystemError>();
    error = std::make_unique<EInOutError>(code, address);
    message = ErrorMessage(*error, platform);
  }

  char position[16];
  std::snprintf(
      position, sizeof position, "%08X",
      static_cast<unsigned>((address - platform.module_base) & 0xFFFFFFFFu));
  const std::string whole =
      std::string(error->KindName()) + std::string(kAfterKind) +
      ModuleNameOf(platform.module_file_name, platform.code_page_932) +
      std::string(kAfterModule) + position + std::string(kAfterPosition) +
      message + (!message.empty() && message.back() != '.' ? "." : "") + "\n";

  const std::string text = FailureText(*error, platform);
  const std::string shown =
      "program file: " + Printable(platform.module_file_name) +
      "\ncode page 932: " + std::to_string(platform.code_page_932) +
      "\ntext: " + Printable(text) + "\nwhole: " + Printable(whole);
  FUZZ_CHECK(text.size() <= kMaxFailureText,
             "the failure text holds at most 255 bytes", shown);
  FUZZ_CHECK(
      text == CutAtCharacter(whole, kMaxFailureText, platform.code_page_932),
      "the failure text is the whole report, cut only where a "
      "character ends",
      shown);
  return 0;
}
