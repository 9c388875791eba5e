// ICU's character-set detector on each file named on standard input, one a
// line: the file's text, read in the set ICU names first, goes to the same
// name with ".icu" added, as UTF-8. Built and run by the corpus script only,
// to hold the program's reading against a detector's; nothing links it.
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text as ICU reads it: the best match's set, its mark dropped.
std::string Detected(const std::string& bytes) {
  UErrorCode status = U_ZERO_ERROR;
  UCharsetDetector* detector = ucsdet_open(&status);
  ucsdet_setText(detector, bytes.data(), static_cast<int32_t>(bytes.size()),
                 &status);
  const UCharsetMatch* match = ucsdet_detect(detector, &status);
  std::string out;
  if (U_SUCCESS(status) && match != nullptr) {
    const char* name = ucsdet_getName(match, &status);
    std::vector<char> utf8(bytes.size() * 4 + 16);
    const int32_t length = ucnv_convert(
        "UTF-8", name, utf8.data(), static_cast<int32_t>(utf8.size()),
        bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_SUCCESS(status)) out.assign(utf8.data(), length);
  }
  ucsdet_close(detector);
  if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
  return out;
}

}  // namespace

int main() {
  for (std::string path; std::getline(std::cin, path);) {
    std::ofstream(path + ".icu", std::ios::binary) << Detected(Read(path));
  }
  return 0;
}
