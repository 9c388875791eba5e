// The one way the Linux layer converts text between character sets: an
// iconv converter owned by an object, and the loop that converts a whole
// text, whatever stands for the sequences it cannot convert, into a string
// or a piece at a time.
#ifndef VOSPERIN_PLATFORM_LINUX_ICONV_H_
#define VOSPERIN_PLATFORM_LINUX_ICONV_H_

#include <iconv.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vosperin {

/// Takes the pieces of a text as they are made or written.
using TextSink = std::function<void(std::string_view)>;

/// An iconv converter from the character set `from` to `to`, closed by its
/// owner.
class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  /// False when iconv knows either set by no such name.
  bool Opened() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

  /// What stands for a sequence that cannot be converted: the text put in
  /// its place, and how many bytes it takes the place of (at least one).
  struct Replacement {
    std::string_view text;
    std::size_t skipped;
  };
  /// The replacement for the sequence at the start of `rest`.
  using Replace = std::function<Replacement(std::string_view rest)>;

  /// All of `bytes` converted, each sequence that cannot be converted
  /// replaced by `replace`, and given to `write` a piece at a time: no
  /// copy of the whole is made. The converter must be open.
  void Convert(std::string_view bytes, const Replace& replace,
               const TextSink& write);

  /// The same, whole.
  std::string Convert(std::string_view bytes, const Replace& replace);

 private:
  iconv_t converter_;
};

/// Whether iconv converts from the character set `charset` to UTF-8.
bool IconvKnows(const char* charset);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_ICONV_H_
