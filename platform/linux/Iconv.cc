#include "platform/linux/Iconv.h"

#include <algorithm>
#include <cerrno>

namespace vosperin {

IconvConverter::IconvConverter(const char* to, const char* from)
    : converter_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (Opened()) iconv_close(converter_);
}

std::string IconvConverter::Convert(std::string_view bytes,
                                    const Replace& replace) {
  // One buffer for the whole text, which three bytes out for each byte in
  // fits in any conversion to UTF-8: iconv given little room at a time
  // converts some sets (CP932) several times over.
  std::string out(bytes.size() * 3 + 16, '\0');
  std::size_t used = 0;
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  for (;;) {
    char* out_at = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t done =
        iconv(converter_, &in, &in_left, &out_at, &out_left);
    used = static_cast<std::size_t>(out_at - out.data());
    if (done != static_cast<std::size_t>(-1) || in_left == 0) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // An undefined byte, a lead byte with no valid byte after it, or a
    // character the set lacks.
    const Replacement replacement = replace(std::string_view(in, in_left));
    if (out.size() - used < replacement.text.size())
      out.resize(out.size() * 2 + replacement.text.size());
    out.replace(used, replacement.text.size(), replacement.text);
    used += replacement.text.size();
    const std::size_t skipped =
        std::min(std::max<std::size_t>(1, replacement.skipped), in_left);
    in += skipped;
    in_left -= skipped;
  }
  out.resize(used);
  return out;
}

bool IconvKnows(const char* charset) {
  return IconvConverter("UTF-8", charset).Opened();
}

}  // namespace vosperin
