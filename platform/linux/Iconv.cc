#include "platform/linux/Iconv.h"

#include <algorithm>
#include <cerrno>
#include <memory>

namespace vosperin {

IconvConverter::IconvConverter(const char* to, const char* from)
    : converter_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (Opened()) iconv_close(converter_);
}

void IconvConverter::Convert(std::string_view bytes, const Replace& replace,
                             const TextSink& write) {
  // iconv writes into a large piece at a time: given little room at a time
  // it converts some sets (CP932) several times over. A short text needs
  // no more than four bytes out for each byte in.
  const std::size_t size =
      std::min(std::size_t{1} << 20, bytes.size() * 4 + 16);
  const std::unique_ptr<char[]> piece(new char[size]);
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  for (;;) {
    char* out_at = piece.get();
    std::size_t out_left = size;
    const std::size_t done =
        iconv(converter_, &in, &in_left, &out_at, &out_left);
    if (out_at != piece.get())
      write(std::string_view(piece.get(),
                             static_cast<std::size_t>(out_at - piece.get())));
    if (done != static_cast<std::size_t>(-1) || in_left == 0) break;
    if (errno == E2BIG) continue;
    // An undefined byte, a lead byte with no valid byte after it, or a
    // character the set lacks.
    const Replacement replacement = replace(std::string_view(in, in_left));
    if (!replacement.text.empty()) write(replacement.text);
    const std::size_t skipped =
        std::min(std::max<std::size_t>(1, replacement.skipped), in_left);
    in += skipped;
    in_left -= skipped;
  }
  // A set whose characters combine (CP1255, CP1258) holds its last one back
  // until it is told that the text has ended.
  char* out_at = piece.get();
  std::size_t out_left = size;
  iconv(converter_, nullptr, nullptr, &out_at, &out_left);
  if (out_at != piece.get())
    write(std::string_view(piece.get(),
                           static_cast<std::size_t>(out_at - piece.get())));
}

std::string IconvConverter::Convert(std::string_view bytes,
                                    const Replace& replace) {
  // Room for the whole text, which three bytes out for each byte in fits in
  // any conversion to UTF-8, reserved but not filled: the system gives the
  // memory only as the text reaches it, so a text that stays near its size
  // costs near its size.
  std::string out;
  out.reserve(bytes.size() * 3 + 16);
  Convert(bytes, replace, [&out](std::string_view piece) { out += piece; });
  return out;
}

bool IconvKnows(const char* charset) {
  return IconvConverter("UTF-8", charset).Opened();
}

}  // namespace vosperin
