// Fuzzes the text file reader on arbitrary file contents. The first input
// byte sets how short the platform's reads come back (as a pipe's do); the
// other bytes are the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"
#include "platform/fake/FakePlatform.h"
#include "text/TextFile.h"

using namespace vosperin;
using namespace vosperin::fuzz;

namespace {

// Hands out fewer bytes than asked for, by a pattern drawn from `seed`, and
// notes any read made after the block that held the first Ctrl-Z.
class ShortReadPlatform : public FakePlatform {
 public:
  explicit ShortReadPlatform(std::uint8_t seed) : seed_(seed) {}

  SystemError ReadBlock(FileHandle handle, char* buffer, std::size_t size,
                        std::size_t* bytes_read) override {
    if (saw_ctrl_z_) read_after_ctrl_z = true;
    const std::size_t cap = seed_ == 0 ? size : 1 + (seed_ * ++reads_) % size;
    const SystemError error = FakePlatform::ReadBlock(
        handle, buffer, std::min(size, cap), bytes_read);
    if (std::find(buffer, buffer + *bytes_read, '\x1A') != buffer + *bytes_read)
      saw_ctrl_z_ = true;
    return error;
  }

  bool read_after_ctrl_z = false;

 private:
  std::uint8_t seed_;
  std::size_t reads_ = 0;
  bool saw_ctrl_z_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  ShortReadPlatform platform(data[0]);
  const std::string contents(reinterpret_cast<const char*>(data) + 1, size - 1);
  platform.files["t.txt"].contents = contents;
  const std::string shown = "contents: " + Printable(contents) +
                            "\nshort reads: " + std::to_string(data[0]);

  const std::string text = ReadTextFile("t.txt", platform).bytes;
  const std::string expected = JoinedText(contents);
  FUZZ_CHECK(text == expected, "the text follows the line rules",
             shown + "\ntext: " + Printable(text) +
                 "\nexpected: " + Printable(expected));
  FUZZ_CHECK(!platform.read_after_ctrl_z,
             "no block is read after the one that holds the first Ctrl-Z",
             shown);
  FUZZ_CHECK(platform.open_handles == 0, "the file is closed", shown);
  return 0;
}
