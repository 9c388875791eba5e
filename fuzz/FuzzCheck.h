// The one way a fuzz target reports a broken property: it names the
// property, prints the values that broke it, and aborts, so that libFuzzer
// keeps the input as a crash artifact.
#ifndef VOSPERIN_FUZZ_FUZZCHECK_H_
#define VOSPERIN_FUZZ_FUZZCHECK_H_

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vosperin::fuzz {

/// `bytes` as a C-like literal, so that control and high bytes are readable.
inline std::string Printable(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

[[noreturn]] inline void Fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
  std::abort();
}

}  // namespace vosperin::fuzz

/// Aborts with `property` and `detail` (a std::string) when `condition` is
/// false. The detail is only built when the check fails.
#define FUZZ_CHECK(condition, property, detail)                   \
  do {                                                            \
    if (!(condition)) ::vosperin::fuzz::Fail(property, (detail)); \
  } while (false)

#endif  // VOSPERIN_FUZZ_FUZZCHECK_H_
