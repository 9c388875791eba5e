#include "platform/linux/Iconv.h"

#include <algorithm>
#include <cerrno>

namespace vosperin {

IconvConverter::IconvConverter(const char* to, const char* from)
    : converter_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (Opened()) iconv_close(converter_);
}

bool IconvConverter::Convert(char** in, std::size_t* in_left,
                             std::string& out) {
  if (!Opened()) return false;
  char buffer[4096];
  for (;;) {
    char* out_at = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t done = iconv(converter_, in, in_left, &out_at, &out_left);
    out.append(buffer, static_cast<std::size_t>(out_at - buffer));
    if (done != static_cast<std::size_t>(-1)) return true;
    if (errno != E2BIG) return false;
  }
}

std::string IconvConverter::ConvertAll(std::string_view bytes,
                                       const Replace& replace) {
  std::string out;
  out.reserve(bytes.size());
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  while (!Convert(&in, &in_left, out) && in_left > 0) {
    // An undefined byte, a lead byte with no valid byte after it, or a
    // character the set lacks.
    const std::size_t skipped =
        std::max<std::size_t>(1, replace(std::string_view(in, in_left), out));
    in += std::min(skipped, in_left);
    in_left -= std::min(skipped, in_left);
  }
  return out;
}

bool IconvKnows(const char* charset) {
  return IconvConverter("UTF-8", charset).Opened();
}

}  // namespace vosperin
